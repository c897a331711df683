// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// Any counts, lengths and resistance, and chains of 1 to 100 rows: the calculations
// refuse what no cable has, always end, and give answers that hold together; a
// length is never inf or NaN.

#include "calc/chain_check.h"
#include "calc/lumped_line.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <variant>
#include <vector>

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Any bit pattern; the conversion gives only finite ones, the rest must be refused.
float anyFloat(FuzzedDataProvider& input) {
    return std::bit_cast<float>(input.ConsumeIntegral<std::uint32_t>());
}

bool usable(float value) {
    return std::isfinite(value) && value >= 0.0f;
}

void lumped(FuzzedDataProvider& input) {
    const float nEx = anyFloat(input);
    const float nXX = anyFloat(input);
    const float r = anyFloat(input);
    if (usable(nEx) && usable(nXX) && !(nEx > 0.0f || nXX > 0.0f)) {
        return; // the window asks only for at least one sensor
    }
    const calc::LumpedLineOutcome outcome = calc::LumpedLineCalculation(nEx, nXX, r);
    if (!usable(nEx) || !usable(nXX) || !usable(r)) {
        require(std::holds_alternative<calc::Refusal>(outcome));
        return;
    }
    if (const auto* length = std::get_if<calc::MaximumLength>(&outcome)) {
        require(std::isfinite(length->metres) && length->metres >= 0.0f);
    } else if (std::holds_alternative<calc::Refusal>(outcome)) {
        // Only a cable without resistance, or a length beyond any float, is refused:
        // a drop of at most the supply voltage less the search's start at a current of
        // at least P over the supply voltage bound the length. That current is a float
        // too: for a power of a few subnormals it rounds to zero, and no length bounds
        // such a cable.
        const calc::LineParameters parameters;
        const float power = static_cast<float>(
            static_cast<long double>(calc::lumpedSensorPower(calc::SensorType::Ex, parameters)) *
                nEx +
            static_cast<long double>(calc::lumpedSensorPower(calc::SensorType::XX, parameters)) *
                nXX);
        const float leastCurrent = power / parameters.SupplyVoltageMax;
        const long double drop =
            static_cast<long double>(parameters.SupplyVoltageMax) - calc::LoadVoltageStart;
        const long double longest = (1.0L / (calc::WireFactor * r)) * (drop / leastCurrent);
        require(r == 0.0f || leastCurrent == 0.0f ||
                longest >= 0.99L * std::numeric_limits<float>::max());
    }
}

void chain(FuzzedDataProvider& input) {
    const float r = anyFloat(input);
    const auto rows = input.ConsumeIntegralInRange<std::size_t>(1, calc::MaxSegments);
    std::vector<calc::ChainSegment> segments;
    bool allUsable = usable(r);
    float totalPower = 0.0f;
    for (std::size_t i = 0; i < rows; ++i) {
        const calc::SensorType type =
            input.ConsumeBool() ? calc::SensorType::Ex : calc::SensorType::XX;
        // Mostly short, ordinary lengths, sometimes any bit pattern.
        const float length = input.ConsumeBool()
                                 ? static_cast<float>(input.ConsumeIntegralInRange<int>(0, 20000))
                                 : anyFloat(input);
        allUsable = allUsable && usable(length);
        totalPower += calc::chainSensorPower(type, calc::LineParameters{});
        segments.push_back({length, type});
    }
    const calc::ChainCheckOutcome outcome = calc::ChainLineCheck(segments, r);
    if (!allUsable) {
        require(std::holds_alternative<calc::Refusal>(outcome));
        return;
    }
    const auto* verdict = std::get_if<calc::ChainVerdict>(&outcome);
    require(verdict != nullptr);
    const calc::ChainVerdict& result = *verdict;
    // Every sensor sees at least U, so the current is at most P/U: the search is over
    // once U reaches P over the current limit, after at most (P/2 A - 10 V)/0.1 V
    // raises, one more for the single-precision sum. 100 rows of 3 W: 1,400 raises.
    const float lastStart = totalPower / calc::CurrentMax;
    const int bound = static_cast<int>(std::ceil((lastStart - calc::LoadVoltageStart) /
                                                 static_cast<float>(calc::ChainVoltageStep))) +
                      2;
    require(result.voltageRaises <= std::max(bound, 0));
    require(result.totalCurrent <= calc::CurrentMax);
    require(!std::isnan(result.supplyVoltage));
    require(result.acceptable == !(result.supplyVoltage > calc::LineParameters{}.SupplyVoltageMax));
    require(result.supplyVoltage >= result.farEndVoltage);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool()) {
        lumped(input);
    } else {
        chain(input);
    }
    return 0;
}

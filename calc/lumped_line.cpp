// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "calc/lumped_line.h"

#include <cmath>
#include <stdexcept>

namespace calc {
namespace {

// The cable may drop SupplyVoltageMax - U over both conductors at current I.
float maximumLength(float r, float supplyVoltageMax, float loadVoltage, float current) {
    return static_cast<float>((1.0L / (WireFactor * r)) *
                              ((static_cast<Extended>(supplyVoltageMax) - loadVoltage) / current));
}

} // namespace

LumpedLineOutcome LumpedLineCalculation(float nEx, float nXX, float r,
                                        const LineParameters& parameters) {
    if (!isNonNegativeFinite(nEx) || !isNonNegativeFinite(nXX) || !isNonNegativeFinite(r)) {
        return Refusal{RefusalReason::NoSuchInput};
    }
    if (!(nEx > 0.0f || nXX > 0.0f)) {
        throw std::invalid_argument("the longest cable is asked for at least one sensor");
    }
    // Without resistance the length formula divides by zero before the power is
    // judged, so such a cable is refused even when the sensors draw too much.
    if (!(r > 0.0f)) {
        return Refusal{RefusalReason::NoLongestLength};
    }

    float U = LoadVoltageStart;
    const float P = static_cast<float>(
        static_cast<Extended>(lumpedSensorPower(SensorType::Ex, parameters)) * nEx +
        static_cast<Extended>(lumpedSensorPower(SensorType::XX, parameters)) * nXX);
    float I = P / U;

    if (P > PowerMax) {
        return PowerLimitExceeded{P};
    }
    // Raise the assumed sensor voltage in whole volts until the unit can deliver the
    // current; with P <= PowerMax this stops at U <= 36 V, so L is never negative.
    while (I > CurrentMax) {
        U = U + LumpedVoltageStep;
        I = P / U;
    }
    const float L = maximumLength(r, parameters.SupplyVoltageMax, U, I);
    if (!std::isfinite(L)) {
        return Refusal{RefusalReason::NoLongestLength};
    }
    return MaximumLength{L, P, U, I};
}

} // namespace calc

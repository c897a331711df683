// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "calc/chain_check.h"
#include "case_printing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace {

using calc::ChainSegment;
using calc::SensorType;

std::vector<ChainSegment> repeated(int count, float length, SensorType type) {
    return std::vector<ChainSegment>(static_cast<size_t>(count), ChainSegment{length, type});
}

struct ChainCase {
    std::string name;
    std::vector<ChainSegment> segments; // power unit first
    calc::Extended resistanceEntry;     // ohms per kilometre
    bool acceptable;
    // The floats of the last pass, bit for bit.
    float supplyVoltage; // V[0]
    float farEndVoltage; // U
    float totalCurrent;  // Isum
    int raises;
};

void PrintTo(const ChainCase& c, std::ostream* os) {
    using namespace case_printing;
    *os << c.name << ": " << chainOf(c.segments) << ", " << exact(c.resistanceEntry)
        << " Ω/km; expected " << (c.acceptable ? "acceptable" : "not acceptable") << ", V[0] "
        << exact(c.supplyVoltage) << " V, U " << exact(c.farEndVoltage) << " V, Isum "
        << exact(c.totalCurrent) << " A, " << c.raises << " raises";
}

class ChainCheck : public testing::TestWithParam<ChainCase> {};

TEST_P(ChainCheck, GivesVerdictAndTheFiguresOfTheLastPass) {
    const ChainCase& c = GetParam();
    const calc::ChainCheckOutcome outcome =
        calc::ChainLineCheck(c.segments, calc::resistancePerMetre(c.resistanceEntry));
    const auto* verdict = std::get_if<calc::ChainVerdict>(&outcome);
    ASSERT_NE(verdict, nullptr);
    EXPECT_EQ(verdict->acceptable, c.acceptable);
    EXPECT_EQ(verdict->supplyVoltage, c.supplyVoltage) << std::hexfloat << verdict->supplyVoltage;
    EXPECT_EQ(verdict->farEndVoltage, c.farEndVoltage) << std::hexfloat << verdict->farEndVoltage;
    EXPECT_EQ(verdict->totalCurrent, c.totalCurrent) << std::hexfloat << verdict->totalCurrent;
    EXPECT_EQ(verdict->voltageRaises, c.raises);
}

const auto Ex = SensorType::Ex;
const auto XX = SensorType::XX;

// The figures are the floats the check stores, as users' reference answers give them;
// the last rows are chains whose V[0] changes in its last bits when the drop of a
// segment is rounded to float operation by operation instead of once.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChainCheck,
    testing::Values(
        // clang-format off
        ChainCase{"OneExAt100m", {{100, Ex}}, 10, true, 10.6000004f, 10.0f, 0.300000012f, 0},
        ChainCase{"OneXXAt100m", {{100, XX}}, 10, true, 10.3999996f, 10.0f, 0.200000003f, 0},
        ChainCase{"ExThenXX", {{500, Ex}, {500, XX}}, 10, true, 16.5f, 10.0f, 0.449999988f, 0},
        ChainCase{"XXThenExOrderMatters", {{500, XX}, {500, Ex}}, 10, true, 17.5384617f, 10.0f, 0.453846157f, 0},
        ChainCase{"ThreeLongExRefused", repeated(3, 1000, Ex), 10, false, 37.8300972f, 10.0f, 0.60400486f, 0},
        ChainCase{"TenEx105mJustFits", repeated(10, 105, Ex), 10, true, 35.813942f, 10.0f, 1.87065148f, 0},
        ChainCase{"TenEx106mJustFails", repeated(10, 106, Ex), 10, false, 36.0153809f, 10.0f, 1.86604404f, 0},
        ChainCase{"Exactly36VAccepted", {{6500, XX}}, 10, true, 36.0f, 10.0f, 0.200000003f, 0},
        ChainCase{"OneMetreMoreRefused", {{6501, XX}}, 10, false, 36.0040016f, 10.0f, 0.200000003f, 0},
        ChainCase{"SevenExOneRaise", repeated(7, 10, Ex), 10, true, 11.7223225f, 10.1000004f, 1.98998499f, 1},
        // 20 W is exactly 2 A at 10 V, but the float sum of ten 0.2 A currents is above it.
        ChainCase{"TenXXAtZeroLengthRaisedBySinglePrecision", repeated(10, 0, XX), 10, true, 10.1000004f, 10.1000004f, 1.98019767f, 1},
        ChainCase{"TwentyFourExDriftsOffTenths", repeated(24, 50, Ex), 10, false, 56.0266228f, 28.3000698f, 1.99788404f, 183},
        ChainCase{"ThirtySixXX", repeated(36, 10, XX), 10, false, 41.3258934f, 33.700058f, 1.99580574f, 237},
        ChainCase{"HundredEx", repeated(100, 100, Ex), 10, false, 337.284882f, 88.3992233f, 1.99988723f, 784},
        ChainCase{"SeventyTwoWattsNeverAcceptable", repeated(24, 0, Ex), 10, false, 36.0000229f, 36.0000229f, 1.99999833f, 260},
        ChainCase{"ZeroResistanceTenXX", repeated(10, 50, XX), 0, true, 10.1000004f, 10.1000004f, 1.98019767f, 1},
        ChainCase{"HeaviestSearchAtZeroResistance", repeated(100, 100, Ex), 0, false, 149.999954f, 149.999954f, 1.99999881f, 1400},
        ChainCase{"HeaviestSearchAtZeroLength", repeated(100, 0, Ex), 10, false, 149.999954f, 149.999954f, 1.99999881f, 1400},
        ChainCase{"OneLongExDropRoundedOnce", {{2897, Ex}}, 18, false, 41.2876015f, 10.0f, 0.300000012f, 0},
        ChainCase{"TwoExDropRoundedOnce", {{2800, Ex}, {1149, Ex}}, 9, false, 40.6552849f, 10.0f, 0.485132635f, 0},
        ChainCase{"FourXXDropRoundedOnce", {{1662, XX}, {2403, XX}, {1922, XX}, {399, XX}}, 3, true, 28.6589184f, 10.0f, 0.613025784f, 0}),
    // clang-format on
    [](const testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

// The voltage at each sensor and the current in each segment of the last pass, for a
// report that lists them. Hand-reckoned where the numbers are round; for the others the
// last pass is walked again in double precision from the far-end voltage the check
// settled on, an independent reckoning that the floats must follow to their rounding.
struct SensorFiguresCase {
    std::string name;
    std::vector<ChainSegment> segments;
    calc::Extended resistanceEntry;
    std::vector<double> voltages; // by hand, power unit first; empty: walk again
    std::vector<double> currents;
};

void PrintTo(const SensorFiguresCase& c, std::ostream* os) {
    using namespace case_printing;
    *os << c.name << ": " << chainOf(c.segments) << ", " << exact(c.resistanceEntry)
        << " Ω/km; expected voltages "
        << (c.voltages.empty() ? std::string("walked again") : listOf(c.voltages))
        << " V, currents "
        << (c.currents.empty() ? std::string("walked again") : listOf(c.currents)) << " A";
}

class ChainSensorFigures : public testing::TestWithParam<SensorFiguresCase> {};

// The last pass again, in double: each sensor draws its power at the voltage it sees,
// each segment drops twice its resistance times the current of everything beyond it.
std::pair<std::vector<double>, std::vector<double>>
walkBackInDouble(const std::vector<ChainSegment>& segments, double rPerMetre, double farEnd) {
    const std::size_t n = segments.size();
    std::vector<double> voltages(n);
    std::vector<double> currents(n);
    double current = 0;
    double voltage = farEnd;
    for (std::size_t k = n; k-- > 0;) {
        voltages[k] = voltage;
        current += (segments[k].type == SensorType::Ex ? 3.0 : 2.0) / voltage;
        currents[k] = current;
        voltage += 2 * rPerMetre * segments[k].length * current;
    }
    return {voltages, currents};
}

TEST_P(ChainSensorFigures, AreThoseOfTheLastPass) {
    const SensorFiguresCase& c = GetParam();
    const float r = calc::resistancePerMetre(c.resistanceEntry);
    const calc::ChainCheckOutcome outcome = calc::ChainLineCheck(c.segments, r);
    const auto* verdict = std::get_if<calc::ChainVerdict>(&outcome);
    ASSERT_NE(verdict, nullptr);
    ASSERT_EQ(verdict->sensorVoltages.size(), c.segments.size());
    ASSERT_EQ(verdict->segmentCurrents.size(), c.segments.size());
    // The far end is where the search put U; the first segment carries Isum.
    EXPECT_EQ(verdict->sensorVoltages.back(), verdict->farEndVoltage);
    EXPECT_EQ(verdict->segmentCurrents.front(), verdict->totalCurrent);

    std::vector<double> voltages = c.voltages;
    std::vector<double> currents = c.currents;
    if (voltages.empty()) {
        std::tie(voltages, currents) = walkBackInDouble(c.segments, r, verdict->farEndVoltage);
    }
    for (std::size_t k = 0; k < c.segments.size(); ++k) {
        EXPECT_NEAR(verdict->sensorVoltages[k], voltages[k], 2e-6 * voltages[k])
            << "sensor " << k + 1;
        EXPECT_NEAR(verdict->segmentCurrents[k], currents[k], 2e-6 * currents[k])
            << "segment " << k + 1;
    }
    // Between two sensors the voltage only falls and the current only grows towards
    // the power unit, and the power unit gives more than its nearest sensor sees.
    for (std::size_t k = 1; k < c.segments.size(); ++k) {
        EXPECT_GE(verdict->sensorVoltages[k - 1], verdict->sensorVoltages[k]);
        EXPECT_GT(verdict->segmentCurrents[k - 1], verdict->segmentCurrents[k]);
    }
    EXPECT_GE(verdict->supplyVoltage, verdict->sensorVoltages.front());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChainSensorFigures,
    testing::Values(
        // clang-format off
        // 10 V at the far end: 0.3 A through 100 m of 2 x 0.01 Ω/m.
        SensorFiguresCase{"OneEx", {{100, Ex}}, 10, {10}, {0.3}},
        // XX at 10 V draws 0.2 A; 500 m drop 2 V: the Ex sees 12 V and draws 0.25 A.
        SensorFiguresCase{"ExThenXX", {{500, Ex}, {500, XX}}, 10, {12, 10}, {0.45, 0.2}},
        // Ex at 10 V draws 0.3 A, 3 V over 500 m: XX at 13 V draws 2/13 A.
        SensorFiguresCase{"XXThenEx", {{500, XX}, {500, Ex}}, 10, {13, 10}, {0.3 + 2.0 / 13, 0.3}},
        SensorFiguresCase{"TenEx105m", repeated(10, 105, Ex), 10, {}, {}},
        SensorFiguresCase{"SevenExAfterOneRaise", repeated(7, 10, Ex), 10, {}, {}},
        SensorFiguresCase{"MixedFourXX", {{1662, XX}, {2403, XX}, {1922, XX}, {399, XX}}, 3, {}, {}},
        SensorFiguresCase{"HundredExAfterManyRaises", repeated(100, 100, Ex), 10, {}, {}},
        // Without resistance every sensor sees the far-end voltage.
        SensorFiguresCase{"ZeroResistance", repeated(3, 50, XX), 0, {10, 10, 10}, {0.6, 0.4, 0.2}}),
    // clang-format on
    [](const testing::TestParamInfo<SensorFiguresCase>& info) { return info.param.name; });

TEST(ChainCheckLimits, RefusesChainsNoCableHas) {
    const float r = 0.01f;
    const std::vector<ChainSegment> negative = repeated(2, -1, Ex);
    const std::vector<ChainSegment> endless = repeated(2, INFINITY, Ex);
    const std::vector<ChainSegment> ordinary = repeated(2, 1, Ex);
    for (const auto& [segments, resistance] : {std::pair{negative, r}, std::pair{endless, r},
                                               std::pair{ordinary, -r}, std::pair{ordinary, NAN}}) {
        const calc::ChainCheckOutcome outcome = calc::ChainLineCheck(segments, resistance);
        const auto* refusal = std::get_if<calc::Refusal>(&outcome);
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->reason, calc::RefusalReason::NoSuchInput);
    }
}

TEST(ChainCheckLimits, AsksForOneToAHundredSegments) {
    EXPECT_THROW(calc::ChainLineCheck({}, 0.01f), std::invalid_argument);
    EXPECT_THROW(calc::ChainLineCheck(repeated(101, 1, Ex), 0.01f), std::invalid_argument);
}

TEST(ChainCheckLimits, HugeLengthsEndInAVerdictOfNotAcceptable) {
    const calc::ChainCheckOutcome outcome = calc::ChainLineCheck(repeated(100, 3e38f, Ex), 1e30f);
    const auto* verdict = std::get_if<calc::ChainVerdict>(&outcome);
    ASSERT_NE(verdict, nullptr);
    EXPECT_FALSE(verdict->acceptable);
    EXPECT_LE(verdict->totalCurrent, calc::CurrentMax);
}

} // namespace

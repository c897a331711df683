// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "calc/lumped_line.h"
#include "case_printing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <variant>

namespace {

struct LumpedCase {
    std::string name;
    float nEx;
    float nXX;
    calc::Extended resistanceEntry; // ohms per kilometre, as typed
    bool powerLimit;
    float length; // the stored float, bit for bit
};

void PrintTo(const LumpedCase& c, std::ostream* os) {
    using namespace case_printing;
    *os << c.name << ": nEx " << exact(c.nEx) << ", nXX " << exact(c.nXX) << ", "
        << exact(c.resistanceEntry) << " Ω/km; expected "
        << (c.powerLimit ? std::string("the power verdict") : exact(c.length) + " m");
}

class LumpedLine : public testing::TestWithParam<LumpedCase> {};

TEST_P(LumpedLine, GivesTheStoredLengthOrThePowerVerdict) {
    const LumpedCase& c = GetParam();
    const float r = calc::resistancePerMetre(c.resistanceEntry);
    const calc::LumpedLineOutcome outcome = calc::LumpedLineCalculation(c.nEx, c.nXX, r);
    if (c.powerLimit) {
        EXPECT_TRUE(std::holds_alternative<calc::PowerLimitExceeded>(outcome));
        return;
    }
    const auto* length = std::get_if<calc::MaximumLength>(&outcome);
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->metres, c.length) << "got " << std::hexfloat << length->metres;
}

// Lengths a user checks against: the stored float where it differs from the rounded
// figure, because arithmetic kept in double (or an entry stored as float before the
// 0.001 product) changes the printed second decimal.
INSTANTIATE_TEST_SUITE_P(
    Cases, LumpedLine,
    testing::Values(LumpedCase{"OneEx", 1, 0, 10, false, 6500.0f},
                    LumpedCase{"OneXX", 0, 1, 10, false, 4333.3335f},
                    LumpedCase{"OneOfEach", 1, 1, 10, false, 2600.0f},
                    LumpedCase{"SevenEx", 7, 0, 10, false, 928.571472f},
                    LumpedCase{"TenExExactlyTwoAmps", 10, 0, 10, false, 650.0f},
                    LumpedCase{"ElevenExSearchTo11V", 11, 0, 10, false, 625.0f},
                    LumpedCase{"SevenXXSearchTo11V", 0, 7, 10, false, 654.7619f},
                    LumpedCase{"TenXXSearchTo15V", 0, 10, 10, false, 525.0f},
                    LumpedCase{"TwentyFourExSearchTo24V", 24, 0, 10, false, 300.0f},
                    LumpedCase{"SixtyWattsSearchTo30V", 12, 12, 10, false, 150.0f},
                    LumpedCase{"SeventyTwoWattsPassesAtZeroLength", 0, 24, 10, false, 0.0f},
                    LumpedCase{"SeventyFiveWattsRefused", 0, 25, 10, true, 0},
                    LumpedCase{"HundredEightWattsRefused", 0, 36, 10, true, 0},
                    LumpedCase{"QuarterResistance", 5, 5, 2.5L, false, 2392.0f},
                    LumpedCase{"StoredJustBelow6000", 12, 0, 1, false, 5999.9995f},
                    LumpedCase{"StoredJustBelow65000", 1, 0, 1, false, 64999.996f},
                    LumpedCase{"EntryKeptExtendedBeforeScale", 1, 0, 0.1L, false, 650000.0f},
                    LumpedCase{"SingleNotDoublePrecision", 0, 2, 1, false, 21666.664f},
                    LumpedCase{"SingleRoundsDown", 2, 4, 8, false, 1015.62494f},
                    LumpedCase{"ExactHalf", 1, 12, 16, false, 265.625f}),
    [](const testing::TestParamInfo<LumpedCase>& info) { return info.param.name; });

// What only a paste can bring, and a cable without resistance, whatever the sensors:
// a refusal, never a length of inf or NaN (0 Ex / 24 XX ends its search at 36 V,
// where an unbounded factor times a zero drop would give NaN).
struct RefusedCase {
    std::string name;
    float nEx;
    float nXX;
    float r; // ohms per metre
    calc::RefusalReason reason;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    using namespace case_printing;
    *os << c.name << ": nEx " << exact(c.nEx) << ", nXX " << exact(c.nXX) << ", " << exact(c.r)
        << " Ω/m; expected the refusal " << nameOf(c.reason);
}

class LumpedLineRefusal : public testing::TestWithParam<RefusedCase> {};

TEST_P(LumpedLineRefusal, RefusesWithItsReason) {
    const RefusedCase& c = GetParam();
    const calc::LumpedLineOutcome outcome = calc::LumpedLineCalculation(c.nEx, c.nXX, c.r);
    const auto* refusal = std::get_if<calc::Refusal>(&outcome);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->reason, c.reason);
}

using calc::RefusalReason;

INSTANTIATE_TEST_SUITE_P(
    Cases, LumpedLineRefusal,
    testing::Values(
        RefusedCase{"ZeroResistance", 1, 0, 0.0f, RefusalReason::NoLongestLength},
        RefusedCase{"ZeroResistanceSearchTo36V", 0, 24, 0.0f, RefusalReason::NoLongestLength},
        RefusedCase{"ZeroResistanceSearchTo36VMixed", 3, 22, 0.0f, RefusalReason::NoLongestLength},
        RefusedCase{"ResistanceTooSmallForAFloatLength", 1, 0, 1e-43f,
                    RefusalReason::NoLongestLength},
        // The current of a power of a few subnormals rounds to zero: no length bounds it.
        RefusedCase{"CurrentTooSmallForAFloat", 0, 1e-45f, 0.01f, RefusalReason::NoLongestLength},
        RefusedCase{"NegativeResistance", 1, 0, -0.01f, RefusalReason::NoSuchInput},
        RefusedCase{"EndlessResistance", 1, 0, INFINITY, RefusalReason::NoSuchInput},
        RefusedCase{"NegativeCount", -1, 0, 0.01f, RefusalReason::NoSuchInput},
        RefusedCase{"CountNotANumber", 1, NAN, 0.01f, RefusalReason::NoSuchInput}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// The working a report prints beside the length: the power summed, the sensor voltage
// where the search stopped (whole volts up from 10 V until the current is at most
// 2 A) and the current there, and for a refused group the power that refused it.
struct WorkingCase {
    std::string name;
    float nEx;
    float nXX;
    float power;   // W
    float voltage; // V
    float current; // A
};

void PrintTo(const WorkingCase& c, std::ostream* os) {
    using namespace case_printing;
    *os << c.name << ": nEx " << exact(c.nEx) << ", nXX " << exact(c.nXX) << "; expected P "
        << exact(c.power) << " W, U " << exact(c.voltage) << " V, I " << exact(c.current) << " A";
}

class LumpedLineWorking : public testing::TestWithParam<WorkingCase> {};

TEST_P(LumpedLineWorking, GivesTheSearchsLastStep) {
    const WorkingCase& c = GetParam();
    const float r = calc::resistancePerMetre(10);
    const calc::LumpedLineOutcome outcome = calc::LumpedLineCalculation(c.nEx, c.nXX, r);
    const auto* length = std::get_if<calc::MaximumLength>(&outcome);
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->totalPower, c.power);
    EXPECT_EQ(length->sensorVoltage, c.voltage);
    EXPECT_EQ(length->current, c.current) << std::hexfloat << length->current;
    EXPECT_LE(length->current, calc::CurrentMax);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LumpedLineWorking,
    testing::Values(WorkingCase{"NoSearch", 1, 0, 2.0f, 10.0f, 0.2f},
                    WorkingCase{"ExactlyTwoAmpsAt10V", 10, 0, 20.0f, 10.0f, 2.0f},
                    WorkingCase{"OneRaise", 11, 0, 22.0f, 11.0f, 2.0f},
                    WorkingCase{"SevenXXTo11V", 0, 7, 21.0f, 11.0f, 21.0f / 11.0f},
                    WorkingCase{"SixtyWattsTo30V", 12, 12, 60.0f, 30.0f, 2.0f},
                    WorkingCase{"SeventyTwoWattsTo36V", 0, 24, 72.0f, 36.0f, 2.0f}),
    [](const testing::TestParamInfo<WorkingCase>& info) { return info.param.name; });

TEST(LumpedLineWorking, RefusedGroupGivesItsPower) {
    const calc::LumpedLineOutcome outcome =
        calc::LumpedLineCalculation(0, 25, calc::resistancePerMetre(10));
    const auto* refused = std::get_if<calc::PowerLimitExceeded>(&outcome);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->totalPower, 75.0f);
}

TEST(LumpedLineLimits, OverThePowerLimitOnlyZeroResistanceIsRefused) {
    // The length is worked out before the power is judged: with no resistance that
    // step has no answer, with a tiny one the verdict on the power stands.
    EXPECT_TRUE(std::holds_alternative<calc::Refusal>(calc::LumpedLineCalculation(0, 30, 0.0f)));
    EXPECT_TRUE(std::holds_alternative<calc::PowerLimitExceeded>(
        calc::LumpedLineCalculation(0, 30, 1e-43f)));
}

TEST(LumpedLineLimits, AsksForAtLeastOneSensor) {
    EXPECT_THROW(calc::LumpedLineCalculation(0, 0, 0.01f), std::invalid_argument);
}

} // namespace

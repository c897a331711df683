#include "calc/lumped_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

struct LumpedCase {
    std::string name;
    float nEx;
    float nXX;
    calc::Extended resistanceEntry; // ohms per kilometre, as typed
    bool powerLimit;
    float length; // the stored float, bit for bit
    float loadVoltage;
};

void PrintTo(const LumpedCase& c, std::ostream* os) {
    *os << c.name;
}

class LumpedLine : public testing::TestWithParam<LumpedCase> {};

TEST_P(LumpedLine, GivesTheStoredLengthOrThePowerVerdict) {
    const LumpedCase& c = GetParam();
    const float r = calc::resistancePerMetre(c.resistanceEntry);
    const calc::LumpedLineResult result = calc::LumpedLineCalculation(c.nEx, c.nXX, r);
    ASSERT_EQ(result.powerLimitExceeded, c.powerLimit);
    if (!c.powerLimit) {
        EXPECT_EQ(result.length, c.length) << "got " << std::hexfloat << result.length;
        EXPECT_EQ(result.loadVoltage, c.loadVoltage);
    }
}

// Lengths a user checks against: the stored float where it differs from the rounded
// figure, because arithmetic kept in double (or an entry stored as float before the
// 0.001 product) changes the printed second decimal.
INSTANTIATE_TEST_SUITE_P(
    Cases, LumpedLine,
    testing::Values(LumpedCase{"OneEx", 1, 0, 10, false, 6500.0f, 10},
                    LumpedCase{"OneXX", 0, 1, 10, false, 4333.3335f, 10},
                    LumpedCase{"OneOfEach", 1, 1, 10, false, 2600.0f, 10},
                    LumpedCase{"SevenEx", 7, 0, 10, false, 928.571472f, 10},
                    LumpedCase{"TenExExactlyTwoAmps", 10, 0, 10, false, 650.0f, 10},
                    LumpedCase{"ElevenExSearchTo11V", 11, 0, 10, false, 625.0f, 11},
                    LumpedCase{"SevenXXSearchTo11V", 0, 7, 10, false, 654.7619f, 11},
                    LumpedCase{"TenXXSearchTo15V", 0, 10, 10, false, 525.0f, 15},
                    LumpedCase{"TwentyFourExSearchTo24V", 24, 0, 10, false, 300.0f, 24},
                    LumpedCase{"SixtyWattsSearchTo30V", 12, 12, 10, false, 150.0f, 30},
                    LumpedCase{"SeventyTwoWattsPassesAtZeroLength", 0, 24, 10, false, 0.0f, 36},
                    LumpedCase{"SeventyFiveWattsRefused", 0, 25, 10, true, 0, 0},
                    LumpedCase{"HundredEightWattsRefused", 0, 36, 10, true, 0, 0},
                    LumpedCase{"QuarterResistance", 5, 5, 2.5L, false, 2392.0f, 13},
                    LumpedCase{"StoredJustBelow6000", 12, 0, 1, false, 5999.9995f, 12},
                    LumpedCase{"StoredJustBelow65000", 1, 0, 1, false, 64999.996f, 10},
                    LumpedCase{"EntryKeptExtendedBeforeScale", 1, 0, 0.1L, false, 650000.0f, 10},
                    LumpedCase{"SingleNotDoublePrecision", 0, 2, 1, false, 21666.664f, 10},
                    LumpedCase{"SingleRoundsDown", 2, 4, 8, false, 1015.62494f, 10},
                    LumpedCase{"ExactHalf", 1, 12, 16, false, 265.625f, 19}),
    [](const testing::TestParamInfo<LumpedCase>& info) { return info.param.name; });

TEST(LumpedLineLimits, ZeroResistanceIsUnboundedNotACrash) {
    const calc::LumpedLineResult result = calc::LumpedLineCalculation(1, 0, 0.0f);
    EXPECT_FALSE(result.powerLimitExceeded);
    EXPECT_TRUE(std::isinf(result.length));
}

TEST(LumpedLineLimits, RefusesInputsNoCableHas) {
    EXPECT_THROW(calc::LumpedLineCalculation(1, 0, -0.01f), std::invalid_argument);
    EXPECT_THROW(calc::LumpedLineCalculation(-1, 0, 0.01f), std::invalid_argument);
    EXPECT_THROW(calc::LumpedLineCalculation(1, NAN, 0.01f), std::invalid_argument);
    EXPECT_THROW(calc::LumpedLineCalculation(1, 0, INFINITY), std::invalid_argument);
}

} // namespace

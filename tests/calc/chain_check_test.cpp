#include "calc/chain_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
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
    float supplyVoltage; // V[0], within a few millivolts unless exact is set
    bool exact;          // V[0] is asserted to the bit
    float farEndVoltage; // final U, to the bit
    int raises;
};

void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

class ChainCheck : public testing::TestWithParam<ChainCase> {};

TEST_P(ChainCheck, GivesVerdictSupplyVoltageAndFinalSearchVoltage) {
    const ChainCase& c = GetParam();
    const calc::ChainCheckResult result =
        calc::ChainLineCheck(c.segments, calc::resistancePerMetre(c.resistanceEntry));
    EXPECT_EQ(result.acceptable, c.acceptable);
    if (c.exact) {
        EXPECT_EQ(result.supplyVoltage, c.supplyVoltage);
    } else {
        EXPECT_NEAR(result.supplyVoltage, c.supplyVoltage, 0.005);
    }
    EXPECT_EQ(result.farEndVoltage, c.farEndVoltage) << std::hexfloat << result.farEndVoltage;
    EXPECT_EQ(result.voltageRaises, c.raises);
    EXPECT_LE(result.totalCurrent, calc::CurrentMax);
}

const auto Ex = SensorType::Ex;
const auto XX = SensorType::XX;

INSTANTIATE_TEST_SUITE_P(
    Cases, ChainCheck,
    testing::Values(
        ChainCase{"OneExAt100m", {{100, Ex}}, 10, true, 10.6f, false, 10.0f, 0},
        ChainCase{"OneXXAt100m", {{100, XX}}, 10, true, 10.4f, false, 10.0f, 0},
        ChainCase{"ExThenXX", {{500, Ex}, {500, XX}}, 10, true, 16.5f, false, 10.0f, 0},
        ChainCase{
            "XXThenExOrderMatters", {{500, XX}, {500, Ex}}, 10, true, 17.54f, false, 10.0f, 0},
        ChainCase{"ThreeLongExRefused", repeated(3, 1000, Ex), 10, false, 37.83f, false, 10.0f, 0},
        ChainCase{"TenEx105mJustFits", repeated(10, 105, Ex), 10, true, 35.81f, false, 10.0f, 0},
        ChainCase{"TenEx106mJustFails", repeated(10, 106, Ex), 10, false, 36.02f, false, 10.0f, 0},
        ChainCase{"Exactly36VAccepted", {{6500, XX}}, 10, true, 36.0f, true, 10.0f, 0},
        ChainCase{"OneMetreMoreRefused", {{6501, XX}}, 10, false, 36.004f, false, 10.0f, 0},
        ChainCase{"SevenExOneRaise", repeated(7, 10, Ex), 10, true, 11.72f, false, 10.1f, 1},
        // 20 W is exactly 2 A at 10 V, but the float sum of ten 0.2 A currents is above it.
        ChainCase{"TenXXAtZeroLengthRaisedBySinglePrecision", repeated(10, 0, XX), 10, true, 10.1f,
                  true, 10.1f, 1},
        ChainCase{"TwentyFourExDriftsOffTenths", repeated(24, 50, Ex), 10, false, 56.03f, false,
                  28.30007f, 183},
        ChainCase{"ThirtySixXX", repeated(36, 10, XX), 10, false, 41.33f, false, 33.700058f, 237},
        ChainCase{"HundredEx", repeated(100, 100, Ex), 10, false, 337.28f, false, 88.39922f, 784},
        ChainCase{"SeventyTwoWattsNeverAcceptable", repeated(24, 0, Ex), 10, false, 36.0000229f,
                  true, 36.0000229f, 260},
        ChainCase{"ZeroResistanceTenXX", repeated(10, 50, XX), 0, true, 10.1f, true, 10.1f, 1},
        ChainCase{"HeaviestSearchAtZeroResistance", repeated(100, 100, Ex), 0, false, 149.99995f,
                  true, 149.99995f, 1400},
        ChainCase{"HeaviestSearchAtZeroLength", repeated(100, 0, Ex), 10, false, 149.99995f, true,
                  149.99995f, 1400}),
    [](const testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

TEST(ChainCheckLimits, RefusesChainsNoCableHas) {
    const float r = 0.01f;
    EXPECT_THROW(calc::ChainLineCheck({}, r), std::invalid_argument);
    EXPECT_THROW(calc::ChainLineCheck(repeated(101, 1, Ex), r), std::invalid_argument);
    EXPECT_THROW(calc::ChainLineCheck(repeated(2, -1, Ex), r), std::invalid_argument);
    EXPECT_THROW(calc::ChainLineCheck(repeated(2, 1, Ex), -r), std::invalid_argument);
    EXPECT_THROW(calc::ChainLineCheck(repeated(2, INFINITY, Ex), r), std::invalid_argument);
}

TEST(ChainCheckLimits, HugeLengthsOverflowToRefusalNotToALoop) {
    const calc::ChainCheckResult result = calc::ChainLineCheck(repeated(100, 3e38f, Ex), 1e30f);
    EXPECT_FALSE(result.acceptable);
    EXPECT_LE(result.totalCurrent, calc::CurrentMax);
}

} // namespace

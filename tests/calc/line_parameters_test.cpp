// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "calc/line_parameters.h"
#include "case_printing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

TEST(SensorNames, ClassifyExactlyAndCaseSensitively) {
    EXPECT_EQ(calc::sensorTypeFromName("ЛУМ-7-Ex-XX,ЛУМ-7-И-Ex-XX"), calc::SensorType::Ex);
    EXPECT_EQ(calc::sensorTypeFromName("ЛУМ-7-XX"), calc::SensorType::XX);
    EXPECT_EQ(calc::sensorTypeFromName("ЛУМ-7-xx"), std::nullopt);
    EXPECT_EQ(calc::sensorTypeFromName("ЛУМ-7-XX "), std::nullopt);
}

TEST(ResistanceScale, OnlyTheProductIsSingle) {
    // 0.1 stored as a float before scaling would give 1.00000005e-4 ohm per metre.
    EXPECT_EQ(calc::resistancePerMetre(0.1L), static_cast<float>(0.1L * 0.001L));
    EXPECT_NE(calc::resistancePerMetre(0.1L), static_cast<float>(0.1f * 0.001L));
    EXPECT_EQ(calc::resistancePerMetre(10.0L), 0.01f);
}

// The sensor powers by tab: an Ex sensor draws 2 W on the lumped tab and 3 W in a
// chain, an XX sensor the other way round.
enum class Tab { Lumped, Chain };

struct PowerCase {
    std::string name;
    Tab tab;
    calc::SensorType type;
    float watts;
};

void PrintTo(const PowerCase& c, std::ostream* os) {
    using namespace case_printing;
    *os << c.name << ": " << (c.tab == Tab::Lumped ? "lumped" : "chain") << " tab, "
        << nameOf(c.type) << "; expected " << exact(c.watts) << " W";
}

class PerTabSensorPower : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PerTabSensorPower, FollowsTheTabsRule) {
    const PowerCase& c = GetParam();
    const calc::LineParameters parameters;
    const float watts = c.tab == Tab::Lumped ? calc::lumpedSensorPower(c.type, parameters)
                                             : calc::chainSensorPower(c.type, parameters);
    EXPECT_EQ(watts, c.watts);
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, PerTabSensorPower,
    ::testing::Values(PowerCase{"LumpedExDrawsTwoWatts", Tab::Lumped, calc::SensorType::Ex, 2.0f},
                      PowerCase{"LumpedXXDrawsThreeWatts", Tab::Lumped, calc::SensorType::XX, 3.0f},
                      PowerCase{"ChainExDrawsThreeWatts", Tab::Chain, calc::SensorType::Ex, 3.0f},
                      PowerCase{"ChainXXDrawsTwoWatts", Tab::Chain, calc::SensorType::XX, 2.0f}),
    [](const ::testing::TestParamInfo<PowerCase>& info) { return info.param.name; });

} // namespace

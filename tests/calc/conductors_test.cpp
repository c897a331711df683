// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "calc/conductors.h"
#include "calc/lumped_line.h"
#include "case_printing.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <variant>

namespace {

using calc::ConductorClass;

// A misprinted figure shows as a size out of order or a thicker conductor that
// resists more: the standard's columns fall strictly as the cross-section grows.
TEST(Conductors, ThickerConductorsResistLessInEveryClass) {
    for (const ConductorClass conductorClass : {ConductorClass::Rigid, ConductorClass::Flexible}) {
        const auto conductors = calc::conductorsOf(conductorClass);
        ASSERT_EQ(conductors.size(), 10U);
        for (std::size_t i = 1; i < conductors.size(); ++i) {
            EXPECT_GT(conductors[i].crossSectionHundredths,
                      conductors[i - 1].crossSectionHundredths);
            EXPECT_LT(conductors[i].milliohmsPerKmAt20C, conductors[i - 1].milliohmsPerKmAt20C);
        }
    }
}

TEST(Conductors, FlexibleOnesResistMoreThanRigidOnesOfTheSameSize) {
    const auto rigid = calc::conductorsOf(ConductorClass::Rigid);
    const auto flexible = calc::conductorsOf(ConductorClass::Flexible);
    ASSERT_EQ(rigid.size(), flexible.size());
    for (std::size_t i = 0; i < rigid.size(); ++i) {
        EXPECT_EQ(rigid[i].crossSectionHundredths, flexible[i].crossSectionHundredths);
        EXPECT_GT(flexible[i].milliohmsPerKmAt20C, rigid[i].milliohmsPerKmAt20C);
    }
}

struct TemperatureCase {
    const char* name;
    ConductorClass conductorClass;
    int crossSectionHundredths;
    calc::Extended celsius;
    calc::Extended ohmsPerKm; // worked by hand: R20 × (1 + 0.00393 × (T − 20))
};

void PrintTo(const TemperatureCase& c, std::ostream* os) {
    using namespace case_printing;
    *os << c.name << ": " << (c.conductorClass == ConductorClass::Rigid ? "rigid" : "flexible")
        << " " << c.crossSectionHundredths << " hundredths of a mm² at " << exact(c.celsius)
        << " °C; expected " << exact(c.ohmsPerKm) << " Ω/km";
}

class ConductorAtTemperature : public testing::TestWithParam<TemperatureCase> {};

TEST_P(ConductorAtTemperature, FollowsCoppersCoefficient) {
    const TemperatureCase& c = GetParam();
    for (const calc::Conductor& conductor : calc::conductorsOf(c.conductorClass)) {
        if (conductor.crossSectionHundredths == c.crossSectionHundredths) {
            EXPECT_NEAR(static_cast<double>(calc::ohmsPerKmAt(conductor, c.celsius)),
                        static_cast<double>(c.ohmsPerKm), 1e-12);
            return;
        }
    }
    FAIL() << "no conductor of " << c.crossSectionHundredths << " hundredths of a mm²";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConductorAtTemperature,
    testing::Values(
        TemperatureCase{"HalfMmRigidAt20C", ConductorClass::Rigid, 50, 20, 36.0L},
        TemperatureCase{"SignallingPairRigidAt20C", ConductorClass::Rigid, 35, 20, 53.0L},
        TemperatureCase{"SignallingPairFlexibleAt20C", ConductorClass::Flexible, 35, 20, 56.0L},
        TemperatureCase{"TwoAndHalfRigidAt70C", ConductorClass::Rigid, 250, 70, 8.866065L},
        TemperatureCase{"SixteenFlexibleAtMinus20C", ConductorClass::Flexible, 1600, -20,
                        1.019788L},
        TemperatureCase{"OneMmFlexibleAt90C", ConductorClass::Flexible, 100, 90, 24.864450L}),
    [](const testing::TestParamInfo<TemperatureCase>& info) { return info.param.name; });

// The figure a user checks first: one Ex sensor on 0.5 mm² at 20 °C is 1 805,56 m in
// the window; the conductor's resistance goes in as the user would type it.
TEST(Conductors, HalfMmCarriesOneExSensorAsTheWindowShows) {
    const calc::Conductor halfMm = calc::conductorsOf(ConductorClass::Rigid)[1];
    ASSERT_EQ(halfMm.crossSectionHundredths, 50);
    const float r = calc::resistancePerMetre(calc::ohmsPerKmAt(halfMm, 20));
    const auto outcome = calc::LumpedLineCalculation(1, 0, r);
    const auto* length = std::get_if<calc::MaximumLength>(&outcome);
    ASSERT_NE(length, nullptr);
    // 26 V over both conductors at 0.2 A: 130 Ω of cable, 0.072 Ω per metre of pair.
    EXPECT_EQ(length->metres, 1805.5557f);
}

} // namespace

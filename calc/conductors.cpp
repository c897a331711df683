// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "calc/conductors.h"

#include <array>

namespace calc {
namespace {

// IEC 60228, table 1 (classes 1 and 2, plain copper) and table 3 (classes 5 and 6,
// plain copper). Signalling cables also come in 0.35 mm², which IEC 60228 does not
// list; DIN VDE 0295 lists its neighbour 0.34 mm² at 53 Ω/km (classes 1 and 2) and
// 56 Ω/km (classes 5 and 6), and those limits stand for it here.
constexpr std::array<Conductor, 10> RigidConductors{{
    {35, 53000},
    {50, 36000},
    {75, 24500},
    {100, 18100},
    {150, 12100},
    {250, 7410},
    {400, 4610},
    {600, 3080},
    {1000, 1830},
    {1600, 1150},
}};

constexpr std::array<Conductor, 10> FlexibleConductors{{
    {35, 56000},
    {50, 39000},
    {75, 26000},
    {100, 19500},
    {150, 13300},
    {250, 7980},
    {400, 4950},
    {600, 3300},
    {1000, 1910},
    {1600, 1210},
}};

} // namespace

std::span<const Conductor> conductorsOf(ConductorClass conductorClass) {
    if (conductorClass == ConductorClass::Flexible) {
        return FlexibleConductors;
    }
    return RigidConductors;
}

Extended ohmsPerKmAt(const Conductor& conductor, Extended celsius) {
    const Extended at20 = static_cast<Extended>(conductor.milliohmsPerKmAt20C) / 1000.0L;
    return at20 * (1.0L + CopperTemperatureCoefficient * (celsius - ReferenceTemperature));
}

} // namespace calc

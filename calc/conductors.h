// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The copper conductors a supply cable is made of, by nominal cross-section, with the
// most resistance the standard allows one conductor at 20 °C: the figures an engineer
// looks up to choose the cross-section that carries the sensors' current far enough.

#include "calc/line_parameters.h"

#include <span>

namespace calc {

// IEC 60228 groups copper conductors into classes by stranding; the resistance limit
// differs between the rigid ones and the flexible ones, whose thinner wires are tinned
// or drawn softer.
enum class ConductorClass {
    Rigid,    // classes 1 and 2: solid and stranded
    Flexible, // classes 5 and 6
};

struct Conductor {
    // Nominal cross-section, in hundredths of a square millimetre: 35 is 0.35 mm².
    // Kept whole so that the name the engineer reads off the cable is exact.
    int crossSectionHundredths;
    // The standard's limit at 20 °C in milliohms per kilometre: 36000 is 36.0 Ω/km.
    // Whole, because the standard states it to three significant digits at most.
    int milliohmsPerKmAt20C;
};

// The class's conductors, thinnest first; every thicker one has less resistance.
std::span<const Conductor> conductorsOf(ConductorClass conductorClass);

// The temperature the standard's limits are stated at, and copper's coefficient of
// resistance there: a conductor warmed by its installation resists more.
inline constexpr Extended ReferenceTemperature = 20.0L;            // °C
inline constexpr Extended CopperTemperatureCoefficient = 0.00393L; // per kelvin

// One conductor's resistance in ohms per kilometre at the given temperature.
Extended ohmsPerKmAt(const Conductor& conductor, Extended celsius);

} // namespace calc

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The installation both calculations model: a power unit of at most 36 V / 2 A
// feeding sensors of fixed power over a two-conductor cable.
//
// Every quantity the calculations keep is a float; the arithmetic of one formula
// runs in x87 extended precision (long double) and is rounded to float when the
// result is stored. The answers users compare against were produced that way, so
// the second decimal of a length depends on it. A formula of one addition or one
// division of two floats is the exception that is written in plain float: rounded
// once from extended or computed in float, it gives the same bits (the 64 bits of
// extended are more than twice float's 24 plus 2).

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace calc {

using Extended = long double;

// Exactly the x87 80-bit format: a 53-bit long double (MSVC, many ARM targets) or a
// 113-bit one (aarch64 Linux) compiles too, but gives other last bits.
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the line calculations need the x87 extended-precision long double");
// And plain float steps rounded to float at each operation: 32-bit x86 compiles
// them on the x87 with extra bits kept (FLT_EVAL_METHOD 2), which the answers
// were not made with.
static_assert(FLT_EVAL_METHOD == 0, "the line calculations need float arithmetic in float");

enum class SensorType { Ex, XX };

// The names shown in the type list and written into the segment table; a table row
// is classified by exact comparison with them, the Ex name first.
inline constexpr std::string_view ExSensorName = "ЛУМ-7-Ex-XX,ЛУМ-7-И-Ex-XX";
inline constexpr std::string_view XXSensorName = "ЛУМ-7-XX";

std::optional<SensorType> sensorTypeFromName(std::string_view name);

// The installation's figures, each stated once.
inline constexpr float SupplyVoltageLimit = 36.0f;                 // V, the unit's most on the line
inline constexpr float CurrentMax = 2.0f;                          // A, the unit's most
inline constexpr float PowerMax = SupplyVoltageLimit * CurrentMax; // W, 72: a lumped group's most
inline constexpr float FirstSensorPower = 3.0f;                    // W per sensor
inline constexpr float SecondSensorPower = 2.0f;                   // W per sensor
inline constexpr float LoadVoltageStart = 10.0f;    // V, where the current-limit search starts
inline constexpr float LumpedVoltageStep = 1.0f;    // V per raise, lumped group
inline constexpr double ChainVoltageStep = 0.1;     // V per raise, chain; a double on purpose
inline constexpr Extended WireFactor = 2.0L;        // out and back: both conductors drop
inline constexpr Extended ResistanceScale = 0.001L; // ohm/km entered, ohm/m computed

// The figures the window owns and hands to the calculations.
struct LineParameters {
    float SupplyVoltageMax = SupplyVoltageLimit; // V, the most the power unit puts on the line
    float SensorPowerA = FirstSensorPower;       // W per sensor, first figure
    float SensorPowerB = SecondSensorPower;      // W per sensor, second figure
};

// What one sensor of a group draws, by tab. The two tabs give the groups opposite
// figures (an Ex sensor 2 W on the lumped tab, 3 W in a chain): the reference answers
// users check their cables against were computed so.
float lumpedSensorPower(SensorType type, const LineParameters& parameters);
float chainSensorPower(SensorType type, const LineParameters& parameters);

// What a count, a length or a resistance can be: no cable has a negative or an
// endless one.
inline bool isNonNegativeFinite(float value) {
    return std::isfinite(value) && value >= 0.0f;
}

// The resistance per conductor in ohms per metre, from the entry in ohms per
// kilometre. The entry is never stored by itself: only the product is a float.
float resistancePerMetre(Extended entryOhmsPerKm);

} // namespace calc

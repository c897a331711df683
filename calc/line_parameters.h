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

enum class SensorType { Ex, XX };

// The names shown in the type list and written into the segment table; a table row
// is classified by exact comparison with them, the Ex name first.
inline constexpr std::string_view ExSensorName = "ЛУМ-7-Ex-XX,ЛУМ-7-И-Ex-XX";
inline constexpr std::string_view XXSensorName = "ЛУМ-7-XX";

std::optional<SensorType> sensorTypeFromName(std::string_view name);

// The figures the window owns and hands to the calculations.
struct LineParameters {
    float SupplyVoltageMax = 36.0f; // V, the most the power unit puts on the line
    float SensorPowerA = 3.0f;      // W per sensor, first figure
    float SensorPowerB = 2.0f;      // W per sensor, second figure
};

inline constexpr float PowerMax = 72.0f;            // W, a lumped group at most
inline constexpr float CurrentMax = 2.0f;           // A, the power unit at most
inline constexpr float LoadVoltageStart = 10.0f;    // V, where the current-limit search starts
inline constexpr float LumpedVoltageStep = 1.0f;    // V per raise, lumped group
inline constexpr double ChainVoltageStep = 0.1;     // V per raise, chain; a double on purpose
inline constexpr Extended WireFactor = 2.0L;        // out and back: both conductors drop
inline constexpr Extended ResistanceScale = 0.001L; // ohm/km entered, ohm/m computed

// What a count, a length or a resistance can be: no cable has a negative or an
// endless one.
inline bool isNonNegativeFinite(float value) {
    return std::isfinite(value) && value >= 0.0f;
}

// The resistance per conductor in ohms per metre, from the entry in ohms per
// kilometre. The entry is never stored by itself: only the product is a float.
float resistancePerMetre(Extended entryOhmsPerKm);

} // namespace calc

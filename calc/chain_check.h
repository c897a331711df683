#pragma once

// A cable from the power unit through a chain of sensors, one after each segment:
// can the power unit feed it within 36 V and 2 A?

#include "calc/line_parameters.h"

#include <span>

namespace calc {

inline constexpr int MaxSegments = 100;

struct ChainSegment {
    float length = 0.0f; // m, from the previous sensor (or the power unit) to this one
    SensorType type = SensorType::Ex;
};

struct ChainCheckResult {
    bool acceptable = false;
    float supplyVoltage = 0.0f; // V[0]: what the power unit would have to give
    float farEndVoltage = 0.0f; // U of the last pass
    float totalCurrent = 0.0f;  // Isum of the last pass
    int voltageRaises = 0;      // how often U was raised by the 0.1 V step
};

// segments[0] is the segment at the power unit, the last one ends at the far end.
// 1 to MaxSegments segments, lengths and r (ohms per metre) finite and not negative;
// anything else throws std::invalid_argument.
ChainCheckResult ChainLineCheck(std::span<const ChainSegment> segments, float r,
                                const LineParameters& parameters = {});

} // namespace calc

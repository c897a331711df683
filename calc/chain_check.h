// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// A cable from the power unit through a chain of sensors, one after each segment:
// can the power unit feed it within 36 V and 2 A?

#include "calc/line_parameters.h"
#include "calc/outcome.h"

#include <span>
#include <variant>
#include <vector>

namespace calc {

inline constexpr int MaxSegments = 100;

struct ChainSegment {
    float length = 0.0f; // m, from the previous sensor (or the power unit) to this one
    SensorType type = SensorType::Ex;
};

// The verdict and the figures of the last pass of the current search.
struct ChainVerdict {
    bool acceptable = false;
    float supplyVoltage = 0.0f; // V[0]: what the power unit would have to give
    float farEndVoltage = 0.0f; // U, the voltage assumed at the far end
    float totalCurrent = 0.0f;  // Isum, the current the power unit delivers
    int voltageRaises = 0;      // how often U was raised by the 0.1 V step
    // Element k - 1 belongs to sensor k and to segment k before it, counted from the
    // power unit: the voltage the sensor sees, and the current the segment carries to
    // it and to every sensor beyond. The last voltage is U, the first current Isum.
    std::vector<float> sensorVoltages;
    std::vector<float> segmentCurrents;
};

using ChainCheckOutcome = std::variant<ChainVerdict, Refusal>;

// segments[0] is the segment at the power unit, the last one ends at the far end. The
// caller passes 1 to MaxSegments segments (else std::invalid_argument); a negative or
// non-finite length or resistance (ohms per metre) is refused.
ChainCheckOutcome ChainLineCheck(std::span<const ChainSegment> segments, float r,
                                 const LineParameters& parameters = {});

} // namespace calc

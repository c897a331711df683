#pragma once

// All sensors at the far end of one cable: how long may the cable be?

#include "calc/line_parameters.h"

namespace calc {

struct LumpedLineResult {
    bool powerLimitExceeded = false; // the sensors draw more than the power unit can give
    float length = 0.0f;             // m, the longest cable, when the power is within the limit
    float loadVoltage = 0.0f;        // V at the sensors where the current search stopped
};

// nEx and nXX are the sensor counts of the two groups (at least one above 0), r the
// resistance of one conductor in ohms per metre, finite and not negative. With r of
// 0 the length is unbounded (+inf); the window refuses that entry before asking.
// Throws std::invalid_argument on a negative or non-finite input.
LumpedLineResult LumpedLineCalculation(float nEx, float nXX, float r,
                                       const LineParameters& parameters = {});

} // namespace calc

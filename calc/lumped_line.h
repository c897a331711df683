// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// All sensors at the far end of one cable: how long may the cable be?

#include "calc/line_parameters.h"
#include "calc/outcome.h"

#include <variant>

namespace calc {

// The longest cable in metres, as a float, with the working it came from: the
// sensors' total power, the sensor voltage the current-limit search settled on and the
// current the unit then gives, each as the calculation stored it.
struct MaximumLength {
    float metres = 0.0f;
    float totalPower = 0.0f;    // W
    float sensorVoltage = 0.0f; // V
    float current = 0.0f;       // A
};

// The sensors draw more than the power unit can give, whatever the cable: their total
// power (W) is above PowerMax.
struct PowerLimitExceeded {
    float totalPower = 0.0f;
};

using LumpedLineOutcome = std::variant<MaximumLength, PowerLimitExceeded, Refusal>;

// nEx and nXX are the sensor counts of the two groups, r the resistance of one
// conductor in ohms per metre. The caller asks only when at least one sensor is
// counted (else std::invalid_argument). Negative or non-finite input is refused, and
// so is a resistance of 0 or one so small that no float length bounds the cable.
LumpedLineOutcome LumpedLineCalculation(float nEx, float nXX, float r,
                                        const LineParameters& parameters = {});

} // namespace calc

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "calc/line_parameters.h"

namespace calc {

// Maps names to sensor types, types to watts and the entered resistance to ohms per metre; a name
// differing by even one character gives nullopt.
std::optional<SensorType> sensorTypeFromName(std::string_view name) {
    if (name == ExSensorName) {
        return SensorType::Ex;
    }
    if (name == XXSensorName) {
        return SensorType::XX;
    }
    return std::nullopt;
}

float lumpedSensorPower(SensorType type, const LineParameters& parameters) {
    return type == SensorType::Ex ? parameters.SensorPowerB : parameters.SensorPowerA;
}

float chainSensorPower(SensorType type, const LineParameters& parameters) {
    // With the default figures, two Ex sensors and one XX make 8 W here, 7 W lumped.
    return type == SensorType::Ex ? parameters.SensorPowerA : parameters.SensorPowerB;
}

float resistancePerMetre(Extended entryOhmsPerKm) {
    // The product is rounded to float only once, here: 36 ohm/km becomes about 0.036.
    return static_cast<float>(entryOhmsPerKm * ResistanceScale);
}

} // namespace calc

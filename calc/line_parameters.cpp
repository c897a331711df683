#include "calc/line_parameters.h"

namespace calc {

std::string_view displayName(SensorType type) {
    return type == SensorType::Ex ? ExSensorName : XXSensorName;
}

std::optional<SensorType> sensorTypeFromName(std::string_view name) {
    if (name == ExSensorName) {
        return SensorType::Ex;
    }
    if (name == XXSensorName) {
        return SensorType::XX;
    }
    return std::nullopt;
}

float resistancePerMetre(Extended entryOhmsPerKm) {
    return static_cast<float>(entryOhmsPerKm * ResistanceScale);
}

} // namespace calc

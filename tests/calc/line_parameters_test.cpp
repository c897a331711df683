#include "calc/line_parameters.h"

#include <gtest/gtest.h>

namespace {

TEST(SensorNames, ClassifyExactlyAndCaseSensitively) {
    EXPECT_EQ(calc::sensorTypeFromName("ЛУМ-7-Ex-XX,ЛУМ-7-И-Ex-XX"), calc::SensorType::Ex);
    EXPECT_EQ(calc::sensorTypeFromName("ЛУМ-7-XX"), calc::SensorType::XX);
    EXPECT_EQ(calc::sensorTypeFromName("ЛУМ-7-xx"), std::nullopt);
    EXPECT_EQ(calc::sensorTypeFromName("ЛУМ-7-XX "), std::nullopt);
}

TEST(ResistanceScale, OnlyTheProductIsSingle) {
    // 0.1 stored as a float before scaling would give 1.00000005e-4 ohm per metre.
    EXPECT_EQ(calc::resistancePerMetre(0.1L), static_cast<float>(0.1L * 0.001L));
    EXPECT_NE(calc::resistancePerMetre(0.1L), static_cast<float>(0.1f * 0.001L));
    EXPECT_EQ(calc::resistancePerMetre(10.0L), 0.01f);
}

} // namespace

#include "calc/lumped_line.h"

#include <cmath>
#include <stdexcept>

namespace calc {
namespace {

// The cable may drop SupplyVoltageMax - U over both conductors at current I.
float maximumLength(float r, float supplyVoltageMax, float loadVoltage, float current) {
    return static_cast<float>((1.0L / (WireFactor * r)) *
                              ((static_cast<Extended>(supplyVoltageMax) - loadVoltage) / current));
}

} // namespace

LumpedLineResult LumpedLineCalculation(float nEx, float nXX, float r,
                                       const LineParameters& parameters) {
    if (!isNonNegativeFinite(nEx) || !isNonNegativeFinite(nXX) || !isNonNegativeFinite(r)) {
        throw std::invalid_argument("sensor counts and resistance must be finite and not negative");
    }

    float U = LoadVoltageStart;
    // On this tab an Ex sensor draws the second figure and an XX sensor the first.
    const float P = static_cast<float>(static_cast<Extended>(parameters.SensorPowerB) * nEx +
                                       static_cast<Extended>(parameters.SensorPowerA) * nXX);
    float I = static_cast<float>(static_cast<Extended>(P) / U);
    float L = maximumLength(r, parameters.SupplyVoltageMax, U, I);

    if (P > PowerMax) {
        return {true, 0.0f, U};
    }
    if (I > CurrentMax) {
        // Raise the assumed sensor voltage in whole volts until the unit can deliver the
        // current; with P <= PowerMax this stops at U <= 36 V, so L is never negative.
        while (I > CurrentMax) {
            U = static_cast<float>(static_cast<Extended>(U) + LumpedVoltageStep);
            I = static_cast<float>(static_cast<Extended>(P) / U);
        }
        L = maximumLength(r, parameters.SupplyVoltageMax, U, I);
    }
    return {false, L, U};
}

} // namespace calc

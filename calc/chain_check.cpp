// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "calc/chain_check.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace calc {
namespace {

bool describesACable(std::span<const ChainSegment> segments, float r) {
    if (!isNonNegativeFinite(r)) {
        return false;
    }
    for (const ChainSegment& segment : segments) {
        if (!isNonNegativeFinite(segment.length)) {
            return false;
        }
    }
    return true;
}

// Voltage one segment further towards the power unit: the drop over both conductors
// of the segment plus the voltage at its far end: four operations in extended
// precision, rounded once. Rounded one by one in float, they would change V[0] in
// its last bits for about a third of all chains.
float voltageBefore(float r, float length, float current, float voltageAfter) {
    return static_cast<float>(WireFactor * r * length * current + voltageAfter);
}

} // namespace

ChainCheckOutcome ChainLineCheck(std::span<const ChainSegment> segments, float r,
                                 const LineParameters& parameters) {
    if (segments.empty() || segments.size() > MaxSegments) {
        throw std::invalid_argument("a chain has 1 to 100 segments");
    }
    if (!describesACable(segments, r)) {
        return Refusal{RefusalReason::NoSuchInput};
    }
    const int n = static_cast<int>(segments.size());

    // Index k >= 1 is segment k and sensor k, counted from the power unit;
    // V[0] is the voltage the power unit has to give.
    std::array<float, MaxSegments + 1> L{};
    std::array<float, MaxSegments + 1> V{};
    // I[k]: the current through segment k, as the drop over it was reckoned with.
    std::array<float, MaxSegments + 1> I{};

    float U = LoadVoltageStart;
    int raises = 0;
    for (;;) {
        L.fill(0.0f);
        V.fill(0.0f);
        float Isum = 0.0f;
        float Inode = 0.0f;
        for (int k = 1; k <= n; ++k) {
            L[k] = segments[k - 1].length;
        }

        // Walk from the far end back to the power unit, adding up the currents of the
        // sensors passed; each sensor draws its power at the voltage it sees.
        for (int k = n; k >= 1; --k) {
            const float P = chainSensorPower(segments[k - 1].type, parameters);
            if (k == n) {
                V[n] = U;
                Isum = P / U;
            } else {
                Isum = Isum + Inode;
                I[k + 1] = Isum;
                V[k] = voltageBefore(r, L[k + 1], Isum, V[k + 1]);
                Inode = P / V[k];
            }
            if (k == 1) {
                Isum = Isum + Inode;
                I[1] = Isum;
                V[0] = voltageBefore(r, L[1], Isum, V[1]);
            }
        }

        if (!(Isum > CurrentMax)) {
            return ChainVerdict{!(V[0] > parameters.SupplyVoltageMax),
                                V[0],
                                U,
                                Isum,
                                raises,
                                {V.begin() + 1, V.begin() + 1 + n},
                                {I.begin() + 1, I.begin() + 1 + n}};
        }
        // Too much current: assume a higher voltage at the far end and walk again.
        // The step, a double, is added in extended precision, so U drifts off exact
        // tenths. The double 0.1 is no float, so this one addition does need extended.
        U = static_cast<float>(static_cast<Extended>(U) + static_cast<Extended>(ChainVoltageStep));
        ++raises;
    }
}

} // namespace calc

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// What a failing case of a table prints beside its name: the inputs and the expected
// figures, each with every digit its type holds, so that a case off by one unit in the
// last place shows it; on one line, which is how GoogleTest lists a case.

#include "calc/chain_check.h"
#include "calc/line_parameters.h"
#include "calc/outcome.h"

#include <cstddef>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace case_printing {

template <typename Number> std::string exact(Number value) {
    std::ostringstream text;
    text << std::setprecision(std::numeric_limits<Number>::max_digits10) << value;
    return text.str();
}

inline const char* nameOf(calc::SensorType type) {
    return type == calc::SensorType::Ex ? "Ex" : "XX";
}

inline const char* nameOf(calc::RefusalReason reason) {
    return reason == calc::RefusalReason::NoSuchInput ? "NoSuchInput" : "NoLongestLength";
}

// A chain as runs of equal segments, power unit first: "2 × 100 m Ex, 500 m XX".
inline std::string chainOf(const std::vector<calc::ChainSegment>& segments) {
    std::string text;
    for (std::size_t i = 0; i < segments.size();) {
        std::size_t run = 1;
        while (i + run < segments.size() && segments[i + run].length == segments[i].length &&
               segments[i + run].type == segments[i].type) {
            ++run;
        }
        text += (text.empty() ? "" : ", ") + (run > 1 ? std::to_string(run) + " × " : "") +
                exact(segments[i].length) + " m " + nameOf(segments[i].type);
        i += run;
    }
    return "[" + text + "]";
}

template <typename Number> std::string listOf(const std::vector<Number>& values) {
    std::string text;
    for (const Number value : values) {
        text += (text.empty() ? "" : ", ") + exact(value);
    }
    return "[" + text + "]";
}

} // namespace case_printing

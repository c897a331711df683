// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/segment_length.h"

#include "calc/line_parameters.h"
#include "ui/field_reading.h"
#include "ui/overloaded.h"

namespace ui {

// Sorts what readNumber yields into a usable length, NegativeLength or the conversion error, and
// leaves the wording to the caller.
SegmentLengthReading readSegmentLength(const QString& text) {
    // Both lambdas spell out the return type because std::visit needs the same one from every
    // alternative.
    return std::visit(
        Overloaded{
            [](float metres) -> SegmentLengthReading {
                if (!calc::isNonNegativeFinite(metres)) {
                    return NegativeLength{};
                }
                return metres;
            },
            [](const number_text::NumberConversionError& error) -> SegmentLengthReading {
                // Passed on unchanged, so it describes the text given here, which for a paste has
                // already lost its digit groups.
                return error;
            },
        },
        readNumber(text));
}

} // namespace ui

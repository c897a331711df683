// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// A segment length as the table takes it, from the length field or from a paste:
// read by the very conversion the chain check reads the rows with, so that a row the
// table holds is a row the check can read.

#include "number_text/number_text.h"

#include <QString>

#include <variant>

namespace ui {

// The longest length text the table takes: a float written out to its last integer
// digit is 39 digits, a spreadsheet's formula result 17. Every row is read again at
// each check, about 100 ns a character, and a hundred rows must not keep the window
// waiting (a hundred of the field's 32,767 characters took a second). Longer text is
// refused before it is read.
inline constexpr qsizetype LongestLengthText = 100;

// A readable length below zero describes no cable, and the table must not take it.
struct NegativeLength {};
using SegmentLengthReading =
    std::variant<float, NegativeLength, number_text::NumberConversionError>;

SegmentLengthReading readSegmentLength(const QString& text);

} // namespace ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/field_reading.h"

namespace ui {
namespace {

// number_text throws its conversion error; here, and only here, it becomes a value.
template <typename Read> NumberReading reading(Read read, const QString& text) {
    try {
        return read(text);
    } catch (const number_text::NumberConversionError& error) {
        return error;
    }
}

} // namespace

NumberReading readNumber(const QString& text) {
    return reading(&number_text::readSingle, text);
}

NumberReading readResistance(const QString& text) {
    return reading(&number_text::readResistancePerMetre, text);
}

} // namespace ui

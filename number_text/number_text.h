// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Numbers typed by the user and lengths shown back, in the user's own regional
// format: QLocale() is the default locale, which follows the desktop's settings.

#include "calc/line_parameters.h"

#include <QString>

#include <stdexcept>

namespace number_text {

// A field or table cell whose text is not a number this program can use. Handlers
// report it with the standard exception box and leave the window as it was.
class NumberConversionError : public std::runtime_error {
public:
    explicit NumberConversionError(const QString& text);

    // The same error said of a row of the segment table, as the user counts the rows:
    // a table can hold a hundred lengths, and the user must find the one at fault.
    NumberConversionError inRow(int row) const;

    const QString& text() const { return text_; }
    // What the box says: the text quoted as boxQuote() quotes it, a long one only by
    // its beginning, so that the box stays on the screen whatever was pasted.
    QString message() const;
    // More of the text where the message quotes only its beginning, else nothing.
    QString details() const;

private:
    QString text_;
    int row_ = 0; // 0: a field, not a row
};

// A sensor count or a segment length: converted in extended precision and stored
// in single precision at once. Throws NumberConversionError on text that is not a
// finite number in the current locale or that does not fit a float.
float readSingle(const QString& text);

// The resistance per conductor in ohms per metre, formed from the extended entry.
// A product too large for a float is unreadable as well.
float readResistancePerMetre(const QString& text);

// A cable length in metres as the user reads it: exactly two decimals, the locale's
// decimal and group separators, at most 8 significant digits, halves rounded away
// from zero. From 10^8 m on the digits past the eighth show as zeros.
QString formatLength(float metres);

// A figure of the working (a voltage, a current, a power) with the given decimals,
// in the user's regional format.
QString formatFigure(float value, int decimals);

// The voltage the power unit must give, with as many decimals as it takes for the
// rounded figure to stand on the same side of the limit as the verdict: 36.0000229 V
// is refused, and must not read 36,00.
QString formatVoltsAgainst(float volts, float limit);

} // namespace number_text

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Digit groups as the user's locale writes them: 6 500,00 in Russian, 6.500,00 in
// German, 6,500.00 in English. Lengths are shown with them, and a spreadsheet's
// number format puts them into the numbers it copies.

#include <QLocale>
#include <QString>

namespace number_text {

// How a locale groups the digits of an integer part, from the right: the first group,
// every group after it, and the fewest digits before the first separator for the
// grouping to be used at all (CLDR's minimum grouping digits: Spanish and Polish write
// 6500 but 65 000).
struct Grouping {
    QString separator;
    qsizetype first = 0; // 0: the locale does not group
    qsizetype higher = 0;
    qsizetype least = 1;
};

Grouping grouping(const QLocale& locale);

// A separator stands before the digit that has `fromRight` digits from it to the
// decimal point, itself included.
bool separatorBefore(const Grouping& grouping, qsizetype fromRight);

// A number as a spreadsheet writes it, digit groups and all, as the conversion of
// readSingle() takes it: the same text without its group separators. The separator
// is the current locale's own, and where that is a space either of the no-break
// spaces (U+00A0, U+202F), for the desktops and spreadsheets differ in which. Only
// groups of the locale's sizes in the integer part are groups: German «1.500» is
// 1500, but «1.5», «1.50» or «0.500» are no German numbers, and an English reading
// would give them another value. Throws NumberConversionError naming `text` where a
// separator stands anywhere else. Text without a separator comes back as it is.
QString withoutDigitGroups(const QString& text);

} // namespace number_text

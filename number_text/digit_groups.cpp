// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "number_text/digit_groups.h"

#include "number_text/number_text.h"

#include <QList>
#include <QStringList>
#include <QStringView>

#include <algorithm>

namespace number_text {
namespace {

// Where the locale parts its groups with a space, a spreadsheet may write either
// no-break space: Calc writes U+00A0, newer locale data has U+202F, and the two look
// alike on the screen.
QStringList separatorsOf(const Grouping& groups) {
    QStringList out{groups.separator};
    if (groups.separator.size() == 1 && groups.separator.at(0).isSpace()) {
        for (const char16_t space : {u'\u00a0', u'\u202f'}) {
            if (!out.contains(QChar(space))) {
                out << QString(QChar(space));
            }
        }
    }
    return out;
}

// The length of the separator that `rest` starts with, 0 when none.
qsizetype separatorLength(QStringView rest, const QStringList& separators) {
    for (const QString& separator : separators) {
        if (rest.startsWith(separator)) {
            return separator.size();
        }
    }
    return 0;
}

// The groups of an integer part, left to right, each of the locale's size: the
// leftmost one to a full group, the one at the decimal point the first size, those
// between the higher one. A leading zero is no grouped number a spreadsheet writes.
bool groupsFit(const QList<qsizetype>& sizes, const Grouping& groups, bool leadingZero) {
    if (sizes.size() < 2 || leadingZero || sizes.first() < 1 || sizes.first() > groups.higher ||
        sizes.last() != groups.first) {
        return false;
    }
    return std::all_of(sizes.begin() + 1, sizes.end() - 1,
                       [&groups](qsizetype size) { return size == groups.higher; });
}

} // namespace

// Qt 6.4 has no public call for the group sizes, and its own strings apply the minimum
// to the leftmost group alone (4333.333 in Spanish), so they are read off integers whose
// grouping it does write right: a long one for the sizes, the shortest grouped ones for
// the minimum.
Grouping grouping(const QLocale& locale) {
    Grouping out;
    out.separator = locale.groupSeparator();
    if (out.separator.isEmpty() || locale.numberOptions().testFlag(QLocale::OmitGroupSeparator)) {
        return out;
    }
    const qsizetype digitSize = std::max<qsizetype>(locale.zeroDigit().size(), 1);
    const QStringList groups = locale.toString(Q_INT64_C(1000000000000000000)).split(out.separator);
    if (groups.size() < 3) {
        return out;
    }
    out.first = groups.at(groups.size() - 1).size() / digitSize;
    out.higher = groups.at(groups.size() - 2).size() / digitSize;
    qint64 power = 1;
    for (qsizetype i = 0; i < out.first; ++i) {
        power *= 10;
    }
    // 10^first has the first group and one digit before it; each further ten, one more.
    for (out.least = 1; out.least < 4; ++out.least, power *= 10) {
        if (locale.toString(power).contains(out.separator)) {
            break;
        }
    }
    return out;
}

bool separatorBefore(const Grouping& grouping, qsizetype fromRight) {
    if (fromRight == grouping.first) {
        return true;
    }
    return fromRight > grouping.first && grouping.higher > 0 &&
           (fromRight - grouping.first) % grouping.higher == 0;
}

QString withoutDigitGroups(const QString& text) {
    const Grouping groups = grouping(QLocale());
    if (groups.first == 0) {
        return text;
    }
    const QStringList separators = separatorsOf(groups);
    QString ungrouped;
    ungrouped.reserve(text.size());
    QList<qsizetype> sizes; // digits of each group of the integer part
    bool inInteger = false;
    bool pastInteger = false;
    bool leadingZero = false;
    for (qsizetype i = 0; i < text.size();) {
        if (const qsizetype n = separatorLength(QStringView(text).mid(i), separators)) {
            // Before the first digit, or in the fraction or the exponent: no group.
            if (!inInteger) {
                throw NumberConversionError(text);
            }
            sizes << 0;
            i += n;
            continue;
        }
        const QChar c = text.at(i);
        if (c.isDigit() && !pastInteger) {
            if (!inInteger) {
                inInteger = true;
                leadingZero = c.digitValue() == 0;
                sizes << 0;
            }
            ++sizes.last();
        } else if (inInteger) {
            inInteger = false;
            pastInteger = true;
        }
        ungrouped += c;
        ++i;
    }
    if (sizes.size() < 2) {
        return text;
    }
    if (!groupsFit(sizes, groups, leadingZero)) {
        throw NumberConversionError(text);
    }
    return ungrouped;
}

} // namespace number_text

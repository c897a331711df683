// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "number_text/shown_text.h"

#include <QChar>

namespace number_text {
namespace {

// Ignorable by default, drawn as nothing, yet not of a category that says so.
bool isIgnorableLetterOrMark(char32_t c) {
    return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
           (c >= 0x180B && c <= 0x180F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFFA0 || (c >= 0xE0100 && c <= 0xE01EF);
}

bool isInvisible(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return isIgnorableLetterOrMark(c);
    }
}

QString codePointName(char32_t c) {
    return QStringLiteral("[U+%1]").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString shownText(QStringView text, qsizetype limit) {
    QString shown(QChar(u'\u2068'));
    bool cut = false;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is one character; an unpaired half is shown as what it is.
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        const char32_t c =
            pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        const QString name = isInvisible(c) ? codePointName(c) : QString();
        const qsizetype size = name.isEmpty() ? units : name.size();
        // The opening isolate is not counted.
        if (limit >= 0 && shown.size() - 1 + size > limit) {
            cut = true;
            break;
        }
        if (name.isEmpty()) {
            shown.append(text.mid(i, units));
        } else {
            shown.append(name);
        }
        i += units;
    }
    shown += QChar(u'\u2069');
    if (cut) {
        shown += QChar(u'…');
    }
    return shown;
}

BoxQuote boxQuote(QStringView text) {
    constexpr qsizetype quotedLength = 40;
    constexpr qsizetype detailsLength = 5000;
    BoxQuote quote{shownText(text, quotedLength), {}};
    // Only a cut quote ends with the mark after the isolate: the text's own «…» stands
    // inside it.
    if (quote.text.endsWith(QStringLiteral("\u2069…"))) {
        quote.details = shownText(text, detailsLength);
    }
    return quote;
}

} // namespace number_text

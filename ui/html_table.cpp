// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/html_table.h"

#include "number_text/digit_groups.h"
#include "number_text/number_text.h"
#include "ui/segment_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>

#include <cmath>

namespace ui {
namespace {

// The cell's value as a spreadsheet reads a number written in HTML, with a point and
// no digit groups, or nothing for a cell that is no finite number in the user's
// locale, read without digit groups as the program reads its lengths. The shortest
// text that gives the same double back: the spreadsheet gets the very number the
// user's text names, «0,1» as 0.1.
QString valueOf(const QString& cell) {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(cell, &ok);
    if (!ok || !std::isfinite(value)) {
        return QString();
    }
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A figure's value: the same, once its digit groups are taken out as a pasted length's
// are; nothing where they stand where the locale puts none.
QString figureValueOf(const QString& cell) {
    try {
        return valueOf(number_text::withoutDigitGroups(cell));
    } catch (const number_text::NumberConversionError&) {
        return QString();
    }
}

} // namespace

QString htmlTable(const QList<QStringList>& lines, const QList<bool>& bold,
                  const QList<qsizetype>& numberColumns, const QList<qsizetype>& figureColumns) {
    // The character set said in the document itself: the clipboard gives the bytes
    // alone, and a reader that guesses would take the Cyrillic for another code page.
    QString html = QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" "
                                  "content=\"text/html; charset=utf-8\"></head><body><table>");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool header = i == 0;
        const QString tag = header ? QStringLiteral("th") : QStringLiteral("td");
        html += QStringLiteral("<tr>");
        const QStringList& cells = lines.at(i);
        for (qsizetype column = 0; column < cells.size(); ++column) {
            QString text = cells.at(column).toHtmlEscaped();
            if (bold.value(i)) {
                text = QStringLiteral("<b>") + text + QStringLiteral("</b>");
            }
            // sdval is the attribute LibreOffice writes and reads for a cell's value.
            QString value;
            if (!header && numberColumns.contains(column)) {
                value = valueOf(cells.at(column));
            } else if (!header && figureColumns.contains(column)) {
                value = figureValueOf(cells.at(column));
            }
            const QString attributes =
                value.isEmpty() ? QString() : QStringLiteral(" sdval=\"%1\"").arg(value);
            html += QStringLiteral("<%1%2>%3</%1>").arg(tag, attributes, text);
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table></body></html>");
}

void copyTable(const QList<QStringList>& lines, const QList<bool>& bold,
               const QList<qsizetype>& numberColumns, const QList<qsizetype>& figureColumns) {
    auto* data = new QMimeData;
    data->setText(tabSeparatedText(lines));
    data->setHtml(htmlTable(lines, bold, numberColumns, figureColumns));
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Rows of cells as an HTML table, the form in which spreadsheets and word processors
// take a table from the clipboard: Calc pastes it into cells without its text import
// dialog, Writer makes a table of it. Offered beside the tab-separated text.

#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

// The first line is the header. A line whose bold entry is true is set in bold. The
// cells of the numberColumns that read as numbers in the user's locale carry their
// value beside the text as shown, so that a spreadsheet takes them as numbers
// whatever its own import settings: a length «2,5» is 2.5, shown as the user's
// regional settings show it; any other cell is text. The cells of the figureColumns
// are figures the program wrote itself, with the locale's digit groups (a voltage
// «1 234,56»): they are read with the groups, by the locale's own rules.
QString htmlTable(const QList<QStringList>& lines, const QList<bool>& bold = {},
                  const QList<qsizetype>& numberColumns = {},
                  const QList<qsizetype>& figureColumns = {});

// The rows onto the clipboard in both forms: tab-separated text, and this table beside it.
void copyTable(const QList<QStringList>& lines, const QList<bool>& bold = {},
               const QList<qsizetype>& numberColumns = {},
               const QList<qsizetype>& figureColumns = {});

} // namespace ui

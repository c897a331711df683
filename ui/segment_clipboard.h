// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The segment table as text on the clipboard, in the form spreadsheets exchange:
// one line per row, cells separated by tabs. What is copied out pastes back in, and
// so does a column or two from a spreadsheet.

#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

namespace ui {

// Lines of cells as tab-separated text, every line ended by a line feed as
// spreadsheets end theirs (the clipboard turns it into the desktop's line end).
QString tabSeparatedText(const QList<QStringList>& lines);

struct PastedSegment {
    // As it stood in the text, the way «Добавить» keeps a typed one, but without the
    // digit groups a spreadsheet's number format writes (1 500,50 is kept as 1500,50).
    QString length;
    QString type;
};

// Why nothing is pasted: the line at fault and what is wrong with it, and more of
// the text at fault where the reason quotes it only in part.
struct PasteRefusal {
    QString reason;
    QString details;
};

using PasteOutcome = std::variant<QList<PastedSegment>, PasteRefusal>;

// What the table needs to know to take pasted rows.
struct PasteTarget {
    QStringList header;          // the header line as the table copies it, skipped in a paste
    QStringList typeNames;       // the type list's items, exactly as it shows them
    QString currentType;         // the list's current choice, for lines without a type
    int room = 0;                // rows the table can still take
    qsizetype longestLength = 0; // as the length field takes one
    // The table copied with its working (chain_working.h): its header line, skipped
    // as the table's own is, and the first cell of its last line, the power unit's.
    QStringList workingHeader{};
    QString supplyLineLabel{};
};

// The most text a paste reads: a hundred rows as a spreadsheet copies them are a few
// thousand characters; this leaves room for long formula results and notes beside
// them. More is refused at once, unread: the work of a paste is bounded by it.
inline constexpr qsizetype LongestPaste = qsizetype{256} * 1024;

// The rows of a pasted text, all of them or none, read as a spreadsheet lays a range
// out: cells are trimmed of spaces (no-break ones included) and the empty ones at the
// end of a line dropped. A line is "length", "length<TAB>type" or, as the table copies
// it, "№<TAB>length<TAB>type": the first cell is a row number only where a length and
// a type cell follow it. The table's own header line is skipped wherever it stands, and
// so is a first line the user wrote over further lines, one whose cells hold no digit;
// a refusal then says that it was left out. A copy with the working pastes as the table's: its
// header is skipped, its figures past the type are not read, and its last line, the power unit's
// (the label, no length nor type, two figures), is skipped where it ends a copy: at the end of the
// text or over a header. An empty type takes the list's choice; cells after the
// type (a notes column) are not read. The lengths are judged as a typed length is, but may carry
// the locale's digit groups (number_text::withoutDigitGroups), and none is longer than
// LongestLengthText. Blank lines at the end (the line end after the last row) are no rows. The size
// and the line count are checked before any line is read.
PasteOutcome parsePastedSegments(QStringView text, const PasteTarget& target);

} // namespace ui

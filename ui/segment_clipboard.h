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
    QString length; // as it stood in the text, the way «Добавить» keeps a typed one
    QString type;
};

// Why nothing is pasted: the line at fault and what is wrong with it, and the whole
// line where the reason quotes it only in part.
struct PasteRefusal {
    QString reason;
    QString details;
};

using PasteOutcome = std::variant<QList<PastedSegment>, PasteRefusal>;

// What the table needs to know to take pasted rows.
struct PasteTarget {
    QStringList header;    // the header line as the table copies it, skipped in a paste
    QStringList typeNames; // the type list's items, exactly as it shows them
    QString currentType;   // the list's current choice, for lines without a type
    int room = 0;          // rows the table can still take
};

// The rows of a pasted text, all of them or none: a line is "length", "length<TAB>type"
// or "№<TAB>length<TAB>type"; the lengths are judged as a typed length is. Blank
// lines at the end (the line end after the last row) are no rows.
PasteOutcome parsePastedSegments(const QString& text, const PasteTarget& target);

} // namespace ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/segment_clipboard.h"

#include "calc/chain_check.h"
#include "number_text/digit_groups.h"
#include "number_text/number_text.h"
#include "number_text/shown_text.h"
#include "ui/segment_length.h"

#include <QLocale>

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

namespace ui {
namespace {

using Cells = QList<QStringView>;

// A spreadsheet pads its cells with spaces, and a number formatted by it with
// no-break ones: none of them belongs to a length or a type name.
Cells cellsOf(QStringView line) {
    Cells cells;
    for (const QStringView cell : line.tokenize(u'\t')) {
        cells << cell.trimmed();
    }
    return cells;
}

bool isBlank(const Cells& cells) {
    return std::all_of(cells.begin(), cells.end(), [](QStringView cell) { return cell.isEmpty(); });
}

bool isHeader(const Cells& cells, const QStringList& header) {
    return !header.isEmpty() &&
           std::equal(cells.begin(), cells.end(), header.begin(), header.end(),
                      [](QStringView cell, const QString& name) { return cell == name; });
}

// The header of the table's copy, with or without the working.
bool isCopyHeader(const Cells& cells, const PasteTarget& target) {
    return isHeader(cells, target.header) || isHeader(cells, target.workingHeader);
}

// A line a user wrote over the columns, «Длина, м» or «Длина, м | Тип»: no cell holds
// a digit, so no cell is a length or a row number.
bool isUsersHeader(const Cells& cells) {
    return !isBlank(cells) && std::none_of(cells.begin(), cells.end(), [](QStringView cell) {
        return std::any_of(cell.begin(), cell.end(), [](QChar c) { return c.isDigit(); });
    });
}

bool isRowNumber(QStringView cell) {
    return !cell.isEmpty() &&
           std::all_of(cell.begin(), cell.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool readsAsNumber(QStringView cell) {
    if (cell.size() > LongestLengthText) {
        return false;
    }
    try {
        number_text::readSingle(number_text::withoutDigitGroups(cell.toString()));
        return true;
    } catch (const number_text::NumberConversionError&) {
        return false;
    }
}

// The last line of a copy with the working: the power unit's label where a row's number
// stands, no length nor type, and the voltage and current it gives. Nothing else, so
// that no line a user wrote is taken for it.
bool isSupplyLine(Cells cells, const PasteTarget& target) {
    while (!cells.isEmpty() && cells.last().isEmpty()) {
        cells.removeLast();
    }
    return !target.supplyLineLabel.isEmpty() && cells.size() == 5 &&
           cells.at(0) == target.supplyLineLabel && cells.at(1).isEmpty() &&
           cells.at(2).isEmpty() && readsAsNumber(cells.at(3)) && readsAsNumber(cells.at(4));
}

QString quoted(const QStringList& names) {
    QStringList out;
    for (const QString& name : names) {
        out << QStringLiteral("«%1»").arg(name);
    }
    return out.join(QStringLiteral(" или "));
}

QString count(qsizetype n) {
    return QLocale().toString(static_cast<qlonglong>(n));
}

struct LineOutcome {
    std::optional<PastedSegment> segment;
    PasteRefusal refusal;
};

// The length as the table keeps it: without the digit groups a spreadsheet writes, the
// text the check reads back at «Расcчитать» as it reads a typed one. Or why it cannot
// go into the table, said of the text as it was pasted.
std::variant<QString, PasteRefusal> tableLength(const QString& length) {
    if (length.isEmpty()) {
        return PasteRefusal{QStringLiteral("нет длины отрезка."), {}};
    }
    const number_text::BoxQuote quote = number_text::boxQuote(length);
    // Before it is read: the conversion takes the longer, the longer the text.
    if (length.size() > LongestLengthText) {
        return PasteRefusal{QStringLiteral("длина «%1» слишком длинная (знаков: %2, а в длине "
                                           "отрезка их не больше %3).")
                                .arg(quote.text, count(length.size()), count(LongestLengthText)),
                            quote.details};
    }
    // Text the conversion cannot read is refused in its words, of the text as pasted.
    const auto unreadable = [&length] {
        const number_text::NumberConversionError pasted(length);
        return PasteRefusal{pasted.message(), pasted.details()};
    };
    QString ungrouped;
    try {
        ungrouped = number_text::withoutDigitGroups(length);
    } catch (const number_text::NumberConversionError&) {
        return unreadable();
    }
    const SegmentLengthReading reading = readSegmentLength(ungrouped);
    if (std::holds_alternative<number_text::NumberConversionError>(reading)) {
        return unreadable();
    }
    if (std::holds_alternative<NegativeLength>(reading)) {
        return PasteRefusal{QStringLiteral("длина «%1» меньше нуля.").arg(quote.text),
                            quote.details};
    }
    return ungrouped;
}

LineOutcome readLine(Cells cells, const PasteTarget& target) {
    // A length and a type cell after an all-digit first cell: a row number, as the
    // table copies its rows. "100 | ЛУМ-7-XX | note" has no length after the 100.
    const bool numbered =
        cells.size() >= 3 && isRowNumber(cells.at(0)) && readsAsNumber(cells.at(1));
    if (numbered) {
        cells.removeFirst();
    }
    while (!cells.isEmpty() && cells.last().isEmpty()) {
        cells.removeLast();
    }
    std::variant<QString, PasteRefusal> length = tableLength(cells.value(0).toString());
    if (const auto* fault = std::get_if<PasteRefusal>(&length)) {
        return {std::nullopt, *fault};
    }
    PastedSegment segment{std::get<QString>(std::move(length)), target.currentType};
    if (cells.size() > 1 && !cells.at(1).isEmpty()) {
        segment.type = cells.at(1).toString();
        if (!target.typeNames.contains(segment.type)) {
            const number_text::BoxQuote quote = number_text::boxQuote(segment.type);
            return {std::nullopt,
                    {QStringLiteral("тип датчика «%1» не из списка: %2.")
                         .arg(quote.text, quoted(target.typeNames)),
                     quote.details}};
        }
    }
    return {segment, {}};
}

// The text without the blank lines at its end: a spreadsheet ends its last row with
// a line end, and a range taken too low has empty rows under the last.
QStringView withoutBlankEnd(QStringView text) {
    const auto lastMark =
        std::find_if(text.rbegin(), text.rend(), [](QChar c) { return !c.isSpace(); });
    if (lastMark == text.rend()) {
        return {};
    }
    const qsizetype lineEnd = text.indexOf(u'\n', text.rend() - lastMark);
    return lineEnd < 0 ? text : text.left(lineEnd);
}

QStringView withoutCarriageReturn(QStringView line) {
    return line.endsWith(u'\r') ? line.chopped(1) : line;
}

PasteRefusal tooManyRows(qsizetype rows, int room) {
    return {QStringLiteral("Вставляемых строк: %1, а места в таблице осталось для %2 (в ней не "
                           "больше %3 отрезков).")
                .arg(rows)
                .arg(room)
                .arg(calc::MaxSegments),
            {}};
}

} // namespace

QString tabSeparatedText(const QList<QStringList>& lines) {
    QString text;
    for (const QStringList& cells : lines) {
        text += cells.join(QLatin1Char('\t'));
        text += QLatin1Char('\n');
    }
    return text;
}

PasteOutcome parsePastedSegments(QStringView text, const PasteTarget& target) {
    // Bounded before anything is read: a paste of megabytes is refused at once.
    if (text.size() > LongestPaste) {
        return PasteRefusal{QStringLiteral("В буфере обмена слишком много текста для строк "
                                           "отрезков (знаков: %1, а вставить можно не больше %2).")
                                .arg(count(text.size()), count(LongestPaste)),
                            {}};
    }
    text = withoutBlankEnd(text);
    if (text.isEmpty()) {
        return PasteRefusal{QStringLiteral("В буфере обмена нет строк отрезков."), {}};
    }
    // The lines are counted before any is read: more than the table has room for are
    // refused whatever they hold.
    const qsizetype firstEnd = text.indexOf(u'\n');
    const Cells firstCells =
        cellsOf(withoutCarriageReturn(text.left(firstEnd < 0 ? text.size() : firstEnd)));
    const bool ownHeaderFirst = isCopyHeader(firstCells, target);
    // Only over rows: a lone line without digits is no header but a bad length, and the
    // box says what is wrong with it.
    const bool usersHeader = !ownHeaderFirst && firstEnd >= 0 && isUsersHeader(firstCells);
    // Where the rest fails, the box says that the first line was left out and why: the
    // user may have meant it as a row.
    const auto refused = [usersHeader](PasteRefusal refusal) {
        if (usersHeader) {
            refusal.reason +=
                QStringLiteral(" Первая строка пропущена как заголовок: в ней нет ни одной цифры.");
        }
        return refusal;
    };
    // A copy with the working ends in the power unit's line, which is no row: a hundred
    // rows copied so paste back into an empty table.
    const Cells lastCells = cellsOf(withoutCarriageReturn(text.mid(text.lastIndexOf(u'\n') + 1)));
    const bool supplyLast = isSupplyLine(lastCells, target);
    const qsizetype rowLines =
        text.count(u'\n') + 1 - (ownHeaderFirst || usersHeader ? 1 : 0) - (supplyLast ? 1 : 0);
    if (rowLines > target.room) {
        return refused(tooManyRows(rowLines, target.room));
    }

    // Few enough now to hold: the power unit's line is told by the line after it.
    QList<Cells> lines;
    for (const QStringView rawLine : text.tokenize(u'\n')) {
        lines << cellsOf(withoutCarriageReturn(rawLine));
    }
    QList<PastedSegment> segments;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype number = i + 1;
        const QString place = QStringLiteral("Строка %1 вставляемого текста: ").arg(number);
        const Cells& cells = lines.at(i);
        if (isCopyHeader(cells, target) || (number == 1 && usersHeader)) {
            continue;
        }
        // Where it ends a copy: at the end, or over the header of another pasted under
        // it. Rows after it belong to no copy the program made, and the user must say
        // what they are.
        if (isSupplyLine(cells, target)) {
            if (number == lines.size() || isCopyHeader(lines.at(number), target)) {
                continue;
            }
            return refused({place + QStringLiteral("строка «%1» заканчивает копию с расчётом, а "
                                                   "за ней в тексте есть ещё строки.")
                                        .arg(target.supplyLineLabel),
                            {}});
        }
        if (isBlank(cells)) {
            return refused({place + QStringLiteral("пустая строка."), {}});
        }
        LineOutcome line = readLine(cells, target);
        if (!line.segment) {
            return refused({place + line.refusal.reason, line.refusal.details});
        }
        segments << *line.segment;
    }
    if (segments.isEmpty()) {
        return refused({QStringLiteral("В буфере обмена нет строк отрезков."), {}});
    }
    if (segments.size() > target.room) {
        return refused(tooManyRows(segments.size(), target.room));
    }
    return segments;
}

} // namespace ui

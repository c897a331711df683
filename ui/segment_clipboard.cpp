#include "ui/segment_clipboard.h"

#include "calc/chain_check.h"
#include "number_text/number_text.h"
#include "ui/segment_length.h"

#include <algorithm>
#include <optional>

namespace ui {
namespace {

// A cell is quoted in the box by its beginning only, so that the box stays on the
// screen whatever was pasted; the whole of it goes to the box's details.
constexpr qsizetype QuotedLength = 40;

// The first of three cells is the row's number as the table showed it; the pasted
// rows are numbered afresh, but a cell that is no number means the columns are not
// the ones the user thinks.
bool isRowNumber(const QString& cell) {
    const QString number = cell.trimmed();
    return std::all_of(number.begin(), number.end(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QStringList cellsOf(const QString& line) {
    QStringList cells = line.split(QLatin1Char('\t'));
    // A spreadsheet copies a column that is empty as empty cells after the last value.
    while (cells.size() > 3 && cells.last().isEmpty()) {
        cells.removeLast();
    }
    return cells;
}

bool isBlank(const QStringList& cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](const QString& cell) { return cell.trimmed().isEmpty(); });
}

QString quoted(const QStringList& names) {
    QStringList out;
    for (const QString& name : names) {
        out << QStringLiteral("«%1»").arg(name);
    }
    return out.join(QStringLiteral(" или "));
}

struct LineOutcome {
    std::optional<PastedSegment> segment;
    PasteRefusal refusal;
};

// Why the length cannot go into the table, or nothing when it can.
std::optional<PasteRefusal> lengthFault(const QString& length) {
    if (length.trimmed().isEmpty()) {
        return PasteRefusal{QStringLiteral("нет длины отрезка."), {}};
    }
    try {
        if (!isSegmentLength(length)) {
            return PasteRefusal{
                QStringLiteral("длина «%1» меньше нуля.").arg(length.trimmed().left(QuotedLength)),
                {}};
        }
    } catch (const number_text::NumberConversionError& error) {
        return PasteRefusal{error.message(), error.details()};
    }
    return std::nullopt;
}

LineOutcome readLine(const QStringList& cells, const PasteTarget& target) {
    if (cells.size() > 3) {
        return {std::nullopt,
                {QStringLiteral("ячеек больше трёх (№, длина, тип датчика)."), cells.join(u'\t')}};
    }
    if (cells.size() == 3 && !isRowNumber(cells.at(0))) {
        return {std::nullopt,
                {QStringLiteral("в первой из трёх ячеек «%1», а не номер строки.")
                     .arg(cells.at(0).left(QuotedLength)),
                 cells.at(0).size() > QuotedLength ? cells.at(0) : QString()}};
    }
    const qsizetype lengthAt = cells.size() == 3 ? 1 : 0;
    PastedSegment segment{cells.at(lengthAt), target.currentType};
    if (const std::optional<PasteRefusal> fault = lengthFault(segment.length)) {
        return {std::nullopt, *fault};
    }
    if (cells.size() > 1 && !cells.last().isEmpty()) {
        segment.type = cells.last();
        if (!target.typeNames.contains(segment.type)) {
            return {std::nullopt,
                    {QStringLiteral("тип датчика «%1» не из списка: %2.")
                         .arg(segment.type.left(QuotedLength), quoted(target.typeNames)),
                     segment.type.size() > QuotedLength ? segment.type : QString()}};
        }
    }
    return {segment, {}};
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

PasteOutcome parsePastedSegments(const QString& text, const PasteTarget& target) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    while (!lines.isEmpty() && isBlank(cellsOf(lines.last()))) {
        lines.removeLast();
    }

    QList<PastedSegment> segments;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString place = QStringLiteral("Строка %1 вставляемого текста: ").arg(i + 1);
        const QStringList cells = cellsOf(lines.at(i));
        if (cells == target.header) {
            continue;
        }
        if (isBlank(cells)) {
            return PasteRefusal{place + QStringLiteral("пустая строка."), {}};
        }
        LineOutcome line = readLine(cells, target);
        if (!line.segment) {
            return PasteRefusal{place + line.refusal.reason, line.refusal.details};
        }
        segments << *line.segment;
    }
    if (segments.isEmpty()) {
        return PasteRefusal{QStringLiteral("В буфере обмена нет строк отрезков."), {}};
    }
    if (segments.size() > target.room) {
        return PasteRefusal{QStringLiteral("Вставляемых строк: %1, а места в таблице осталось "
                                           "для %2 (в ней не больше %3 отрезков).")
                                .arg(segments.size())
                                .arg(target.room)
                                .arg(calc::MaxSegments),
                            {}};
    }
    return segments;
}

} // namespace ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The segment table and the clipboard: rows copied out as a spreadsheet takes them,
// rows pasted in as LibreOffice Calc and Excel put them on the clipboard, all of them
// or, with the line at fault named, none; and the chain copied with the working of
// its answer, in the report's figures, offered only while the answer is the table's.

#include "context_menu.h"
#include "report_scenarios.h"
#include "ui/segment_clipboard.h"
#include "ui/widgets/string_grid.h"
#include "ui_test_main.h"
#include "window_driver.h"
#include "window_fixture.h"
#include "window_texts.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <functional>
#include <optional>

namespace {

struct Row {
    QString length;
    QString type;
};

const QString Header = QStringLiteral("№\tДлина\tТип датчика\n");
const QString WorkingHeader =
    QStringLiteral("№\tДлина\tТип датчика\tНапряжение на датчике, В\tТок в отрезке, А\n");
const QString CopyWorking = QStringLiteral("Копировать с расчётом");
const QString SupplyLabel = QStringLiteral("Блок питания должен дать");

// The power unit's line that ends a copy with the working.
QString supplyLine(const QString& volts, const QString& amperes) {
    return SupplyLabel + "\t\t\t" + volts + "\t" + amperes + "\n";
}

// A menu item as assistive technology reads it: its name, and whether it is there to
// be chosen.
struct SpokenItem {
    QString name;
    bool unavailable = false;
};

// The popup menu that open() shows, read through its accessible interface as a screen
// reader reads it, then closed unchosen; nothing if no menu came.
std::optional<QList<SpokenItem>> spokenMenu(const std::function<void()>& open) {
    std::optional<QList<SpokenItem>> items;
    const NextMenu next([&](QMenu* menu) {
        items.emplace();
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; read != nullptr && i < read->childCount(); ++i) {
            const QAccessibleInterface* item = read->child(i);
            items->append({item->text(QAccessible::Name), bool(item->state().disabled)});
        }
        menu->close();
    });
    open();
    static_cast<void>(QTest::qWaitFor([&] { return items.has_value(); }, 2000));
    return items;
}

// What the copy with the working holds for the chain of report_scenario::checkChain,
// taken from the report's own text (tests/reports/chain.txt): its rows of the segment
// table, and the voltage and current of the power unit from the lines above them.
QString workingOfTheReference() {
    QFile file(QStringLiteral(REPORT_REFERENCES "/chain.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("no reference: ") + file.fileName();
    }
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpression row(
        QStringLiteral("^\\s*(\\d+)\\s+(\\S+)\\s+(ЛУМ\\S+)\\s+(\\S+)\\s+(\\S+)\\s*$"),
        QRegularExpression::MultilineOption);
    QString rows;
    for (auto match = row.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch cells = match.next();
        rows += QStringList{cells.captured(1), cells.captured(2), cells.captured(3),
                            cells.captured(4), cells.captured(5)}
                    .join(u'\t') +
                u'\n';
    }
    const auto figure = [&text](const QString& name, const QString& unit) {
        const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(name) +
                                          QStringLiteral(": (\\S+) ") + unit,
                                      QRegularExpression::MultilineOption);
        return line.match(text).captured(1);
    };
    return WorkingHeader + rows +
           supplyLine(figure(QStringLiteral("Напряжение, которое должен дать блок питания"),
                             QStringLiteral("В")),
                      figure(QStringLiteral("Ток блока питания"), QStringLiteral("А")));
}

} // namespace

Q_DECLARE_METATYPE(QList<Row>)

class SegmentClipboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { fixture_.close(); }

    void copiesSelectedRowsOrAll();
    void copyFromTheContextMenu();
    void pastedRowsAreAppended_data();
    void pastedRowsAreAppended();
    void pasteFromTheContextMenu();
    void copiedTablePastesBack();
    void badPasteChangesNothing_data();
    void badPasteChangesNothing();
    void pasteStopsAtHundredRows();
    void reasons_data();
    void reasons();
    void groupedLengthsPerLocale_data();
    void groupedLengthsPerLocale();
    void checkReadsAGroupedPaste();
    void workingItemFollowsTheAnswer();
    void workingCopyHasTheReportsFigures();
    void workingCopyCells_data();
    void workingCopyCells();
    void workingCopyPastesBack();
    void pastedWorkingCopies_data();
    void pastedWorkingCopies();

private:
    enum class Item { Absent, Unavailable, Available };
    Item workingItem();
    void copyWithWorking();
    void calculate(const QString& resistance = QStringLiteral("10"));
    void add(const QString& length, const QString& type);
    void pasteIntoTable(const QString& text);
    void verifyRows(const QList<Row>& rows);
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {});
    int selectedRow();
    const FormControls& controls() { return fixture_.controls(); }
    ui::StringGrid* grid() { return controls().StringGrid1; }
    WindowFixture fixture_;
};

void SegmentClipboardTest::init() {
    fixture_.open();
    controls().TabSheet->setCurrentWidget(controls().TabSheet2);
    QApplication::clipboard()->clear();
}

void SegmentClipboardTest::add(const QString& length, const QString& type) {
    driver::pick(controls().ComboBox5, type);
    driver::repaste(controls().Edit2, length);
    driver::click(controls().Button2);
}

void SegmentClipboardTest::pasteIntoTable(const QString& text) {
    QApplication::clipboard()->setText(text);
    // Back in the window after a box has closed, as the window manager gives it back.
    grid()->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(grid()->window()));
    grid()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(grid(), Qt::Key_V, Qt::ControlModifier);
}

void SegmentClipboardTest::verifyRows(const QList<Row>& rows) {
    QCOMPARE(segmentRows(controls()), int(rows.size()));
    for (int row = 1; row <= rows.size(); ++row) {
        QCOMPARE(grid()->cell(0, row), QString::number(row));
        QCOMPARE(grid()->cell(1, row), rows.at(row - 1).length);
        QCOMPARE(grid()->cell(2, row), rows.at(row - 1).type);
    }
    QCOMPARE(controls().Label8->text(), QStringLiteral("L%1=").arg(rows.size() + 1));
}

void SegmentClipboardTest::clickRow(int row, Qt::KeyboardModifiers modifiers) {
    const QModelIndex index = grid()->model()->index(row - 1, 1);
    grid()->scrollTo(index);
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, modifiers,
                      grid()->visualRect(index).center());
}

int SegmentClipboardTest::selectedRow() {
    const QModelIndexList rows = grid()->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.first().row() + 1 : -static_cast<int>(rows.size());
}

void SegmentClipboardTest::copiesSelectedRowsOrAll() {
    add("100", Ex);
    add("2,5", XX);
    add("0", Ex);
    auto* clipboard = QApplication::clipboard();

    // After «Добавить» the new row is selected: the table copies it alone.
    grid()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), Header + "3\t0\t" + Ex + "\n");

    // Two rows chosen with Ctrl+click, in the table's order whatever the clicks' order.
    clickRow(3);
    clickRow(1, Qt::ControlModifier);
    QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), Header + "1\t100\t" + Ex + "\n3\t0\t" + Ex + "\n");

    // None selected (both clicked off again): every row.
    clickRow(1, Qt::ControlModifier);
    clickRow(3, Qt::ControlModifier);
    QCOMPARE(grid()->selectionModel()->selectedRows().size(), 0);
    QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(),
             Header + "1\t100\t" + Ex + "\n2\t2,5\t" + XX + "\n3\t0\t" + Ex + "\n");
}

void SegmentClipboardTest::copyFromTheContextMenu() {
    add("100", Ex);
    add("7", XX);
    // Select All takes the table's empty rows too; they are no segments.
    grid()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(grid(), Qt::Key_A, Qt::ControlModifier);
    const ContextMenu menu = chooseFromContextMenu(
        grid()->viewport(), grid()->visualRect(grid()->model()->index(0, 1)).center(),
        QStringLiteral("Копировать"));
    QCOMPARE(
        menu.items,
        QStringList({QStringLiteral("Копировать"), CopyWorking, QStringLiteral("Вставить строки"),
                     QString(), QStringLiteral("Отменить"), QStringLiteral("Очистить таблицу")}));
    QVERIFY(menu.chosen);
    QCOMPARE(QApplication::clipboard()->text(), Header + "1\t100\t" + Ex + "\n2\t7\t" + XX + "\n");
}

void SegmentClipboardTest::pastedRowsAreAppended_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QList<Row>>("pasted");

    // The type list shows XX when the rows are pasted; row 1 was typed in before.
    QTest::newRow("Calc: a column of lengths, line feed after the last")
        << "150\n2,5\n"
        << QList<Row>{{"150", XX}, {"2,5", XX}};
    QTest::newRow("Calc: length and type")
        << ("150\t" + Ex + "\n2,5\t" + XX + "\n") << QList<Row>{{"150", Ex}, {"2,5", XX}};
    QTest::newRow("Excel: CR LF line ends")
        << ("150\t" + Ex + "\r\n30\t" + XX + "\r\n") << QList<Row>{{"150", Ex}, {"30", XX}};
    QTest::newRow("Excel: an empty type column after the lengths")
        << "150\t\r\n30\t\r\n"
        << QList<Row>{{"150", XX}, {"30", XX}};
    QTest::newRow("Excel: number, length and an empty type") << "7\t150\t\r\n8\t30\t\r\n"
                                                             << QList<Row>{{"150", XX}, {"30", XX}};
    QTest::newRow("Excel: three columns and an empty fourth")
        << ("7\t150\t" + Ex + "\t\r\n") << QList<Row>{{"150", Ex}};
    QTest::newRow("as the table copies: header, numbers, types")
        << (Header + "1\t150\t" + Ex + "\n2\t2,5\t" + XX + "\n")
        << QList<Row>{{"150", Ex}, {"2,5", XX}};
    QTest::newRow("one value, no line end") << "42" << QList<Row>{{"42", XX}};
    QTest::newRow("blank lines at the end") << "42\n\n\t\n" << QList<Row>{{"42", XX}};

    // Ranges as spreadsheets lay them out. A first cell is the row number only where a
    // length and a type cell follow it; cells past the type (notes) are not read.
    QTest::newRow("length, type, note; length and two empty cells")
        << "100\tЛУМ-7-XX\tnote\n200\t\t\n"
        << QList<Row>{{"100", XX}, {"200", XX}};
    QTest::newRow("the same with the other type: the type cell, then the list's choice")
        << ("100\t" + Ex + "\tnote\r\n200\t\t\r\n") << QList<Row>{{"100", Ex}, {"200", XX}};
    QTest::newRow("number, length, type and a note")
        << ("1\t5\t" + Ex + "\tx\n2\t7,5\t" + XX + "\tзаметка\t\t\n")
        << QList<Row>{{"5", Ex}, {"7,5", XX}};
    QTest::newRow("length and an empty type, three columns") << "150\t\t\r\n"
                                                             << QList<Row>{{"150", XX}};
    QTest::newRow("cells padded with spaces and no-break spaces")
        << (" 150 \t\u00a0" + Ex + "\u00a0\n\u00a02,5\u00a0\t \n")
        << QList<Row>{{"150", Ex}, {"2,5", XX}};
    QTest::newRow("a type with a trailing space") << ("5\t" + Ex + " ") << QList<Row>{{"5", Ex}};
    const QString longest = QStringLiteral("0").repeated(99) + "5";
    QTest::newRow("a length of 100 characters")
        << (longest + "\t" + Ex) << QList<Row>{{longest, Ex}};
    QTest::newRow("padded number, length and type")
        << (" 3 \t 40 \t " + Ex + " \n") << QList<Row>{{"40", Ex}};
    // Calc's number format (Ctrl+Shift+1) groups the digits: the table keeps the length
    // as the check reads it, without the groups.
    QTest::newRow("Calc: digit groups parted by no-break spaces")
        << ("1\u00a0500,50\t" + Ex + "\n12\u00a0345\n")
        << QList<Row>{{"1500,50", Ex}, {"12345", XX}};
    QTest::newRow("digit groups parted by narrow no-break spaces") << "1\u202f500\r\n"
                                                                   << QList<Row>{{"1500", XX}};
    // A header the user wrote over the columns: a first line without a digit.
    QTest::newRow("Calc: the user's header over length and type")
        << ("Длина, м\tТип\r\n1\u00a0500,50\t" + Ex + "\r\n30\t\r\n")
        << QList<Row>{{"1500,50", Ex}, {"30", XX}};
    QTest::newRow("the user's header over a column of lengths")
        << "Длина\n150\n2,5\n"
        << QList<Row>{{"150", XX}, {"2,5", XX}};
    QTest::newRow("the user's header over number, length, type and notes")
        << ("№\tДлина, м\tТип\tПримечание\n1\t5\t" + Ex + "\tвход\n") << QList<Row>{{"5", Ex}};
    QTest::newRow("number, grouped length and type")
        << ("1\t2\u00a0000\t" + Ex + "\n") << QList<Row>{{"2000", Ex}};
}

void SegmentClipboardTest::pastedRowsAreAppended() {
    QFETCH(QString, clipboard);
    QFETCH(QList<Row>, pasted);
    add("10", Ex);
    driver::pick(controls().ComboBox5, XX);
    pasteIntoTable(clipboard);
    verifyRows(QList<Row>{{"10", Ex}} + pasted);
    QCOMPARE(selectedRow(), int(pasted.size()) + 1);
    const QRect last = grid()->visualRect(grid()->model()->index(int(pasted.size()), 0));
    QVERIFY(grid()->viewport()->rect().intersects(last));
}

void SegmentClipboardTest::pasteFromTheContextMenu() {
    QApplication::clipboard()->setText("12\t" + XX + "\r\n");
    const ContextMenu menu = chooseFromContextMenu(grid()->viewport(), QPoint(20, 20),
                                                   QStringLiteral("Вставить строки"));
    QVERIFY(menu.chosen);
    verifyRows({{"12", XX}});
    QCOMPARE(selectedRow(), 1);
}

void SegmentClipboardTest::copiedTablePastesBack() {
    add("100", Ex);
    add("2,5", XX);
    grid()->clearSelection();
    grid()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(grid(), Qt::Key_V, Qt::ControlModifier);
    verifyRows({{"100", Ex}, {"2,5", XX}, {"100", Ex}, {"2,5", XX}});
}

void SegmentClipboardTest::badPasteChangesNothing_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("reason");
    const QString notANumber = QStringLiteral(" не является допустимым числом.");
    QTest::newRow("letters in the third line")
        << "150\n30\nabc\n"
        << QStringLiteral("Строка 3 вставляемого текста: ") + quoted("abc") + notANumber;
    QTest::newRow("a decimal point under a comma locale")
        << "1.5\r\n"
        << QStringLiteral("Строка 1 вставляемого текста: ") + quoted("1.5") + notANumber;
    QTest::newRow("an unknown type after good lines")
        << ("150\t" + XX + "\n30\tЛУМ-7\n")
        << QStringLiteral("Строка 2 вставляемого текста: тип датчика ") + quoted("ЛУМ-7") +
               " не из списка: «" + Ex + "» или «" + XX + "».";
    QTest::newRow("only the header")
        << Header << QStringLiteral("В буфере обмена нет строк отрезков.");
    QTest::newRow("a group of two digits")
        << "1\u00a0500\n1\u00a050,5\n"
        << QStringLiteral("Строка 2 вставляемого текста: ") + quoted("1\u00a050,5") + notANumber;
    QTest::newRow("a header the user wrote, then a bad line")
        << "Длина, м\tТип\n150\nabc\n"
        << QStringLiteral("Строка 3 вставляемого текста: ") + quoted("abc") + notANumber +
               QStringLiteral(" Первая строка пропущена как заголовок: в ней нет ни одной цифры.");
    QTest::newRow("a plain space between groups")
        << "1 500\n"
        << QStringLiteral("Строка 1 вставляемого текста: ") + quoted("1 500") + notANumber;
    QTest::newRow("markup in a type")
        << ("150\t<i>" + XX + "</i>\n")
        << QStringLiteral("Строка 1 вставляемого текста: тип датчика ") +
               quoted("<i>" + XX + "</i>") + " не из списка: «" + Ex + "» или «" + XX + "».";
    // Refused unread, at once: the window used to freeze on these.
    QTest::newRow("a megabyte on one line")
        << QStringLiteral("7").repeated(1 << 20)
        << QStringLiteral("В буфере обмена слишком много текста для строк отрезков (знаков: "
                          "1\u00a0048\u00a0576, а вставить можно не больше 262\u00a0144).");
    QTest::newRow("ten megabytes of short lines")
        << QStringLiteral("1\r\n").repeated((10 << 20) / 3)
        << QStringLiteral("В буфере обмена слишком много текста для строк отрезков (знаков: "
                          "10\u00a0485\u00a0759, а вставить можно не больше 262\u00a0144).");
}

void SegmentClipboardTest::badPasteChangesNothing() {
    QFETCH(QString, clipboard);
    QFETCH(QString, reason);
    add("10", Ex);
    fixture_.boxes().expectBox();
    pasteIntoTable(clipboard);
    const auto box = fixture_.boxes().takeBox();
    verifyInputErrorBox(box);
    QCOMPARE(box->informative, reason);
    QVERIFY(box->literal);
    verifyRows({{"10", Ex}});
    QCOMPARE(grid()->rowCount(), 3);
    QCOMPARE(selectedRow(), 1);
}

void SegmentClipboardTest::pasteStopsAtHundredRows() {
    add("10", Ex);
    QString many;
    for (int i = 0; i < 97; ++i) {
        many += QStringLiteral("%1\r\n").arg(i);
    }
    pasteIntoTable(many);
    QCOMPARE(segmentRows(controls()), 98);

    fixture_.boxes().expectBox();
    pasteIntoTable("1\r\n2\r\n3\r\n");
    const auto box = fixture_.boxes().takeBox();
    verifyInputErrorBox(box);
    QCOMPARE(box->informative,
             QStringLiteral("Вставляемых строк: 3, а места в таблице осталось для 2 (в ней не "
                            "больше 100 отрезков)."));
    QCOMPARE(segmentRows(controls()), 98);
    QCOMPARE(controls().Label8->text(), QStringLiteral("L99="));

    pasteIntoTable("1\r\n2\r\n");
    QCOMPARE(segmentRows(controls()), 100);
    QCOMPARE(grid()->cell(1, 100), QStringLiteral("2"));
    QCOMPARE(controls().Label8->text(), QStringLiteral("L101="));
    QCOMPARE(selectedRow(), 100);
}

// The reasons on their own, without a window: what a user is told for each kind of
// bad line.
void SegmentClipboardTest::reasons_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("details");
    const QString line1 = QStringLiteral("Строка 1 вставляемого текста: ");
    const QString line2 = QStringLiteral("Строка 2 вставляемого текста: ");
    const QString notInList = " не из списка: «" + Ex + "» или «" + XX + "».";
    const QString notANumber = QStringLiteral(" не является допустимым числом.");
    QTest::newRow("negative length")
        << "1\n-5\n"
        << line2 + "длина " + quoted("-5") + " меньше нуля." << QString();
    QTest::newRow("blank line between rows") << "1\n\n2\n" << line2 + "пустая строка." << QString();
    QTest::newRow("no length before the type")
        << ("1\n\t" + XX) << line2 + "нет длины отрезка." << QString();
    QTest::newRow("spaces only where the length stands")
        << ("1\n\u00a0 \t" + XX) << line2 + "нет длины отрезка." << QString();
    // Two names that look alike in the box: the invisible mark is written out.
    QTest::newRow("type ending in a right-to-left mark")
        << ("1\n5\t" + XX + "\u200f")
        << line2 + "тип датчика " + quoted(XX + "[U+200F]") + notInList << QString();
    QTest::newRow("right-to-left override in a length")
        << "\u202e001 .молсич" << line1 + quoted("[U+202E]001 .молсич") + notANumber << QString();
    // No length after the letters: they are the length, not a row number.
    QTest::newRow("letters where the number stands")
        << ("1\na\t5\t" + XX) << line2 + quoted("a") + notANumber << QString();
    QTest::newRow("number, length and an unknown type")
        << ("1\t150\tЛУМ-7") << line1 + "тип датчика " + quoted("ЛУМ-7") + notInList << QString();
    QTest::newRow("empty clipboard")
        << "" << QStringLiteral("В буфере обмена нет строк отрезков.") << QString();
    QTest::newRow("blank lines only")
        << "\r\n\t\r\n \n"
        << QStringLiteral("В буфере обмена нет строк отрезков.") << QString();
    // The line count is checked before any line is read: the bad first line is not
    // what the box names.
    QTest::newRow("101 lines, the first of them bad")
        << "5 м\n" + QStringLiteral("1\n").repeated(100)
        << QStringLiteral("Вставляемых строк: 101, а места в таблице осталось для 100 (в ней не "
                          "больше 100 отрезков).")
        << QString();
    // The user's header: a first line whose cells hold no digit, over further lines. Any
    // other line without a number is refused, and the box says the header was skipped.
    const QString headerSkipped =
        QStringLiteral(" Первая строка пропущена как заголовок: в ней нет ни одной цифры.");
    QTest::newRow("the user's header and 101 lines")
        << "Длина\n" + QStringLiteral("1\n").repeated(101)
        << QStringLiteral("Вставляемых строк: 101, а места в таблице осталось для 100 (в ней не "
                          "больше 100 отрезков).") +
               headerSkipped
        << QString();
    QTest::newRow("the user's header over a second line without digits")
        << "Длина\nТип\n5\n"
        << line2 + quoted("Тип") + notANumber + headerSkipped << QString();
    QTest::newRow("the user's header over the table's own")
        << "Длина\n" + Header
        << QStringLiteral("В буфере обмена нет строк отрезков.") + headerSkipped << QString();
    QTest::newRow("the user's header, then a bad type")
        << ("Длина\tТип\n5\tЛУМ-7")
        << line2 + "тип датчика " + quoted("ЛУМ-7") + notInList + headerSkipped << QString();
    QTest::newRow("a lone line without digits is a bad length, no header")
        << "Длина, м\tТип" << line1 + quoted("Длина, м") + notANumber << QString();
    QTest::newRow("a first line with a digit is no header")
        << "Длина L1, м\n5\n"
        << line1 + quoted("Длина L1, м") + notANumber << QString();
    QTest::newRow("a blank first line is no header") << "\t\n5\n"
                                                     << line1 + "пустая строка." << QString();
    QTest::newRow("the header and 100 lines")
        << Header + QStringLiteral("1\n").repeated(99) + "abc"
        << QStringLiteral("Строка 101 вставляемого текста: ") + quoted("abc") + notANumber
        << QString();
    // A long bad line is quoted by its beginning; the details have more of it, not all.
    const QString tooLong = QStringLiteral(" слишком длинная (знаков: %1, а в длине отрезка их не "
                                           "больше 100).");
    const QString letters = QStringLiteral("x").repeated(100000);
    QTest::newRow("a bad line of 100,000 characters")
        << letters << line1 + "длина " + quotedCut(letters.left(40)) + tooLong.arg("100\u00a0000")
        << isolated(letters.left(5000)) + QStringLiteral("…");
    QTest::newRow("a bad length of 100 characters")
        << letters.left(100) << line1 + quotedCut(letters.left(40)) + notANumber
        << isolated(letters.left(100));
    const QString longType = QStringLiteral("ЛУМ").repeated(20);
    QTest::newRow("a long unknown type")
        << "5\t" + longType << line1 + "тип датчика " + quotedCut(longType.left(40)) + notInList
        << isolated(longType);
    // A number, but longer than any length needs: it is not read.
    const QString longLength = QStringLiteral("0").repeated(100) + "5";
    QTest::newRow("a length of 101 characters")
        << longLength << line1 + "длина " + quotedCut(longLength.left(40)) + tooLong.arg(101)
        << isolated(longLength);
}

void SegmentClipboardTest::reasons() {
    QFETCH(QString, text);
    QFETCH(QString, reason);
    QFETCH(QString, details);
    const ui::PasteOutcome outcome =
        ui::parsePastedSegments(text, {{"№", "Длина", "Тип датчика"}, {Ex, XX}, Ex, 100});
    QVERIFY(std::holds_alternative<ui::PasteRefusal>(outcome));
    QCOMPARE(std::get<ui::PasteRefusal>(outcome).reason, reason);
    QCOMPARE(std::get<ui::PasteRefusal>(outcome).details, details);
}

// What the table holds for lengths a spreadsheet wrote with its locale's digit groups,
// or the box's reason: each locale's own separator and group sizes only.
void SegmentClipboardTest::groupedLengthsPerLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QString>("reason");
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString line1 = QStringLiteral("Строка 1 вставляемого текста: ");
    const QString notANumber = QStringLiteral(" не является допустимым числом.");
    QTest::newRow("ru no-break spaces") << russian << "1\u00a0500,50\n1\u202f234\u00a0567\n25,5\n"
                                        << QStringList{"1500,50", "1234567", "25,5"} << QString();
    QTest::newRow("ru a group of two")
        << russian << "1\u00a050,5" << QStringList() << line1 + quoted("1\u00a050,5") + notANumber;
    QTest::newRow("ru negative, grouped")
        << russian << "-1\u00a0500" << QStringList()
        << line1 + "длина " + quoted("-1\u00a0500") + " меньше нуля.";
    QTest::newRow("de points") << german << "1.500\n1.234.567,5\n0,5\n"
                               << QStringList{"1500", "1234567,5", "0,5"} << QString();
    QTest::newRow("de 1.5 is ambiguous")
        << german << "1.5" << QStringList() << line1 + quoted("1.5") + notANumber;
    QTest::newRow("de an English number")
        << german << "1,500.5" << QStringList() << line1 + quoted("1,500.5") + notANumber;
    QTest::newRow("en commas") << english << "1,500.5\n1,234,567\n"
                               << QStringList{"1500.5", "1234567"} << QString();
    QTest::newRow("en 1,5 is ambiguous")
        << english << "1,5" << QStringList() << line1 + quoted("1,5") + notANumber;
    // The row number before a grouped length is told from it as before.
    QTest::newRow("en number, grouped length, type")
        << english << ("3\t1,500\t" + XX) << QStringList{"1500"} << QString();
}

void SegmentClipboardTest::groupedLengthsPerLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QStringList, held);
    QFETCH(QString, reason);
    QLocale::setDefault(locale);
    const ui::PasteOutcome outcome =
        ui::parsePastedSegments(text, {{"№", "Длина", "Тип датчика"}, {Ex, XX}, Ex, 100});
    QLocale::setDefault(QLocale::system());
    if (!reason.isEmpty()) {
        QVERIFY(std::holds_alternative<ui::PasteRefusal>(outcome));
        QCOMPARE(std::get<ui::PasteRefusal>(outcome).reason, reason);
        return;
    }
    QVERIFY(std::holds_alternative<QList<ui::PastedSegment>>(outcome));
    QStringList lengths;
    for (const ui::PastedSegment& segment : std::get<QList<ui::PastedSegment>>(outcome)) {
        lengths << segment.length;
    }
    QCOMPARE(lengths, held);
}

// A grouped length from a spreadsheet gives the answer its typed digits give: 6500 m of
// XX at 10 ohms per kilometre need exactly the unit's 36 V.
void SegmentClipboardTest::checkReadsAGroupedPaste() {
    pasteIntoTable("6\u00a0500\t" + XX + "\r\n");
    verifyRows({{"6500", XX}});
    driver::retype(controls().Edit4, "10");
    driver::click(controls().Button4);
    QCOMPARE(controls().Label12->text(), QStringLiteral("Данный вариант подключения допустим"));
    pasteIntoTable("6\u00a0501\t" + XX + "\r\n");
    driver::click(controls().Button4);
    QCOMPARE(controls().Label12->text(),
             QStringLiteral("Недопустимый вариант подключения! Уменьшите длину кабеля или "
                            "увеличьте его сечение."));
}

void SegmentClipboardTest::calculate(const QString& resistance) {
    driver::repaste(controls().Edit4, resistance);
    driver::click(controls().Button4);
}

// «Копировать с расчётом» in the table's menu as a screen reader finds it, opened with
// the mouse and with Shift+F10: the two menus must agree. It stands after «Копировать».
SegmentClipboardTest::Item SegmentClipboardTest::workingItem() {
    grid()->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(grid()->window())) {
        return Item::Absent;
    }
    QWidget* top = grid()->window();
    const QPoint at = grid()->viewport()->mapTo(top, QPoint(20, 20));
    const auto mouse =
        spokenMenu([top, at] { QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, at); });
    grid()->setFocus(Qt::MouseFocusReason);
    const auto keys =
        spokenMenu([top] { QTest::keyClick(top->windowHandle(), Qt::Key_F10, Qt::ShiftModifier); });
    if (!mouse || !keys) {
        qWarning("the table's menu did not open");
        return Item::Absent;
    }
    const auto find = [](const QList<SpokenItem>& items) -> std::optional<Item> {
        for (qsizetype i = 1; i < items.size(); ++i) {
            if (items.at(i).name == CopyWorking && items.at(i - 1).name == "Копировать") {
                return items.at(i).unavailable ? Item::Unavailable : Item::Available;
            }
        }
        return std::nullopt;
    };
    const std::optional<Item> byMouse = find(*mouse);
    if (byMouse != find(*keys)) {
        qWarning("the mouse's and the keyboard's menus differ");
        return Item::Absent;
    }
    return byMouse.value_or(Item::Absent);
}

void SegmentClipboardTest::copyWithWorking() {
    const ContextMenu menu = chooseFromContextMenu(grid()->viewport(), QPoint(20, 20), CopyWorking);
    QVERIFY2(menu.chosen, "«Копировать с расчётом» was not there to choose");
}

// There is a working to copy only while the tab's answer is the answer to the table and
// the resistance as they stand, as there is a report to save; otherwise the item is
// there, unavailable.
void SegmentClipboardTest::workingItemFollowsTheAnswer() {
    QCOMPARE(workingItem(), Item::Unavailable);
    add("100", Ex);
    add("7", XX);
    QCOMPARE(workingItem(), Item::Unavailable);
    // A refused check is no answer.
    fixture_.boxes().expectBox();
    calculate("-10"); // a minus can only be pasted
    verifyInputErrorBox(fixture_.boxes().takeBox());
    QCOMPARE(workingItem(), Item::Unavailable);

    calculate();
    QCOMPARE(controls().Label12->text(), Acceptable);
    QCOMPARE(workingItem(), Item::Available);
    // A row more is another chain; deleted again, the answer is the table's once more.
    add("5", Ex);
    QCOMPARE(workingItem(), Item::Unavailable);
    driver::click(controls().Button3);
    QCOMPARE(workingItem(), Item::Available);
    pasteIntoTable("5\n");
    QCOMPARE(workingItem(), Item::Unavailable);
    driver::click(controls().Button3);
    QCOMPARE(workingItem(), Item::Available);
    // Another resistance, and back.
    driver::retype(controls().Edit4, "12");
    QCOMPARE(workingItem(), Item::Unavailable);
    driver::retype(controls().Edit4, "10");
    QCOMPARE(workingItem(), Item::Available);
    // A refusal after the answer: the answer kept is another resistance's.
    fixture_.boxes().expectBox();
    calculate("-10");
    verifyInputErrorBox(fixture_.boxes().takeBox());
    QCOMPARE(controls().Label12->text(), Acceptable);
    QCOMPARE(workingItem(), Item::Unavailable);
}

// The chain the report's reference text was saved from, copied with its working: the
// figures are the report's, character for character.
void SegmentClipboardTest::workingCopyHasTheReportsFigures() {
    report_scenario::checkChain(controls());
    QCOMPARE(controls().Label12->text(), Acceptable);
    // The working is the whole chain's, whichever rows are selected.
    clickRow(2);
    copyWithWorking();
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied.count(u'\n'), 7);
    QCOMPARE(copied, workingOfTheReference());
}

// The text and the HTML table of the copy: the figures as the report writes them (the
// supply voltage with the decimals that put it on the verdict's side of 36 V, digit
// groups in thousands of volts), each HTML figure with its value.
void SegmentClipboardTest::workingCopyCells_data() {
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::newRow("one Ex segment of 100 m")
        << "100" << Ex
        << (WorkingHeader + "1\t100\t" + Ex + "\t10,00\t0,300\n" + supplyLine("10,60", "0,300"))
        << ("<tr><td sdval=\"1\">1</td><td sdval=\"100\">100</td><td>" + Ex +
            "</td><td sdval=\"10\">10,00</td><td sdval=\"0.3\">0,300</td></tr>"
            "<tr><td><b>" +
            SupplyLabel +
            "</b></td><td><b></b></td><td><b></b></td>"
            "<td sdval=\"10.6\"><b>10,60</b></td><td sdval=\"0.3\"><b>0,300</b></td></tr>");
    QTest::newRow("6501 m of XX: just over 36 V")
        << "6501" << XX
        << (WorkingHeader + "1\t6501\t" + XX + "\t10,00\t0,200\n" + supplyLine("36,004", "0,200"))
        << "<td sdval=\"36.004\"><b>36,004</b></td>";
    QTest::newRow("1000 km: thousands of volts")
        << "1000000" << Ex
        << (WorkingHeader + "1\t1000000\t" + Ex + "\t10,00\t0,300\n" +
            supplyLine("6\u00a0010,00", "0,300"))
        << "<td sdval=\"6010\"><b>6\u00a0010,00</b></td>";
}

void SegmentClipboardTest::workingCopyCells() {
    QFETCH(QString, length);
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(QString, html);
    add(length, type);
    calculate();
    copyWithWorking();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    QCOMPARE(data->text(), text);
    QVERIFY2(data->html().contains(html), qPrintable(data->html()));
    QVERIFY2(data->html().contains(
                 "<tr><th>№</th><th>Длина</th><th>Тип датчика</th><th>Напряжение на датчике, "
                 "В</th><th>Ток в отрезке, А</th></tr>"),
             qPrintable(data->html()));
}

// Copied with the working and pasted back into an empty table, the rows are the same:
// a hundred of them, which with the header and the power unit's line are 102 lines.
void SegmentClipboardTest::workingCopyPastesBack() {
    QList<Row> rows;
    QString typed;
    for (int i = 1; i <= 100; ++i) {
        const Row row{i % 3 == 0 ? QStringLiteral("2,5") : QString::number(i), i % 2 ? Ex : XX};
        rows << row;
        typed += row.length + "\t" + row.type + "\n";
    }
    pasteIntoTable(typed);
    verifyRows(rows);
    calculate();
    QCOMPARE(controls().Label12->text(), NotAcceptable);
    copyWithWorking();
    QCOMPARE(QApplication::clipboard()->text().count(u'\n'), 102);
    for (int i = 0; i < 100; ++i) {
        driver::click(controls().Button3);
    }
    verifyRows({});
    pasteIntoTable(QApplication::clipboard()->text());
    verifyRows(rows);
}

// Copies with the working as they come back from the program, a spreadsheet or a
// user's hands: the rows are read from the first three columns, the header and the
// power unit's line that ends a copy skipped; anything else stays refused.
void SegmentClipboardTest::pastedWorkingCopies_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QList<Row>>("pasted");
    QTest::addColumn<QString>("reason"); // empty: pasted
    const QString rows = "1\t100\t" + Ex + "\t10,72\t0,580\n2\t2,5\t" + XX + "\t10,00\t0,200\n";
    const QList<Row> read{{"100", Ex}, {"2,5", XX}};
    const QString line3 = QStringLiteral("Строка 3 вставляемого текста: ");
    const QString line4 = QStringLiteral("Строка 4 вставляемого текста: ");
    const QString notANumber = QStringLiteral(" не является допустимым числом.");
    const QString supply = supplyLine("10,73", "0,580");

    QTest::newRow("as the program copies it") << WorkingHeader + rows + supply << read << "";
    QTest::newRow("from Calc: its figures, CR LF")
        << QString(WorkingHeader + "1\t100\t" + Ex + "\t10,72\t0,58\n2\t2,5\t" + XX +
                   "\t10\t0,2\n" + supplyLine("10,73", "0,58"))
               .replace("\n", "\r\n")
        << read << "";
    QTest::newRow("from Excel: an empty cell after each line")
        << QString(WorkingHeader + rows + supply).replace("\n", "\t\r\n") << read << "";
    QTest::newRow("rows and the last line taken from a sheet, no header")
        << rows + supply << read << "";
    QTest::newRow("thousands of volts in a spreadsheet's number format")
        << WorkingHeader + rows + supplyLine("6\u00a0010,00", "0,300") << read << "";
    QTest::newRow("two copies, one under the other")
        << WorkingHeader + rows + supply + WorkingHeader + rows + supply << read + read << "";
    QTest::newRow("a copy under the table's own")
        << Header + "1\t7\t" + Ex + "\n" + WorkingHeader + rows + supply
        << QList<Row>{{"7", Ex}} + read << "";

    QTest::newRow("the header and the last line alone")
        << WorkingHeader + supply << QList<Row>{}
        << QStringLiteral("В буфере обмена нет строк отрезков.");
    QTest::newRow("rows after the last line")
        << WorkingHeader + supply + rows << QList<Row>{}
        << QStringLiteral("Строка 2 вставляемого текста: строка «") + SupplyLabel +
               QStringLiteral("» заканчивает копию с расчётом, а за ней в тексте есть ещё строки.");
    QTest::newRow("a length in the last line")
        << rows + SupplyLabel + "\t100\t\t10,73\t0,580\n"
        << QList<Row>{} << line3 + quoted(SupplyLabel) + notANumber;
    QTest::newRow("a type in the last line")
        << rows + SupplyLabel + "\t\t" + Ex + "\t10,73\t0,580\n"
        << QList<Row>{} << line3 + quoted(SupplyLabel) + notANumber;
    QTest::newRow("a figure that is no number")
        << rows + supplyLine("10.73", "0,580") << QList<Row>{}
        << line3 + quoted(SupplyLabel) + notANumber;
    QTest::newRow("a figure missing") << rows + SupplyLabel + "\t\t\t10,73\n"
                                      << QList<Row>{} << line3 + quoted(SupplyLabel) + notANumber;
    QTest::newRow("a note after the figures")
        << rows + SupplyLabel + "\t\t\t10,73\t0,580\tитог\n"
        << QList<Row>{} << line3 + quoted(SupplyLabel) + notANumber;
    QTest::newRow("a label of the user's own")
        << rows + "Блок питания\t\t\t10,73\t0,580\n"
        << QList<Row>{} << line3 + quoted("Блок питания") + notANumber;
    QTest::newRow("the label alone") << rows + SupplyLabel + "\n"
                                     << QList<Row>{} << line3 + quoted(SupplyLabel) + notANumber;
    QTest::newRow("a bad row in a copy")
        << WorkingHeader + rows + "3\t-5\t" + Ex + "\t10,00\t0,300\n" + supply << QList<Row>{}
        << line4 + "длина " + quoted("-5") + " меньше нуля.";
    QTest::newRow("101 rows and the last line")
        << WorkingHeader + QString("1\t5\t" + Ex + "\t10,00\t0,300\n").repeated(101) + supply
        << QList<Row>{}
        << QStringLiteral("Вставляемых строк: 101, а места в таблице осталось для 100 (в ней не "
                          "больше 100 отрезков).");
}

void SegmentClipboardTest::pastedWorkingCopies() {
    QFETCH(QString, clipboard);
    QFETCH(QList<Row>, pasted);
    QFETCH(QString, reason);
    if (!reason.isEmpty()) {
        fixture_.boxes().expectBox();
    }
    pasteIntoTable(clipboard);
    if (!reason.isEmpty()) {
        const auto box = fixture_.boxes().takeBox();
        verifyInputErrorBox(box);
        QCOMPARE(box->informative, reason);
    }
    verifyRows(pasted);
}

UI_TEST_MAIN(SegmentClipboardTest)
#include "tst_segment_clipboard.moc"

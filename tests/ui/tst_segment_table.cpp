// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// Building the chain on tab 2: rows added from the length field and the type list,
// removed from the far end, the prompt naming the next segment.

#include "ui/widgets/string_grid.h"
#include "ui_test_main.h"
#include "window_driver.h"
#include "window_fixture.h"
#include "window_texts.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

class SegmentTableTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { fixture_.close(); }

    void rowsAreWrittenAsShown();
    void tableKeepsFourRowsThenGrowsAndShrinks();
    void deleteRemovesTheLastRowWhicheverIsSelected();
    void deletingTheOnlyRowEmptiesIt();
    void deleteOnAnEmptyTableDoesNothing();
    void emptyLengthIsRefused();
    void lengthTheCheckCannotReadIsRefused_data();
    void lengthTheCheckCannotReadIsRefused();
    void negativeLengthIsRefused();
    void lengthOfMoreThan100CharactersIsRefused();
    void hundredRowsAtMost();
    void rowsSurviveSwitchingTabs();
    void scrollsByWholeRows();

private:
    void add(const QString& length, const QString& type = QString());
    void remove() { driver::click(controls().Button3); }
    void verifyRow(int row, const QString& length, const QString& type);
    ui::TForm1& form() { return fixture_.window(); }
    const FormControls& controls() { return fixture_.controls(); }
    ui::StringGrid* grid() { return controls().StringGrid1; }
    // The one row shown selected, whole, as grid rows count (the header is row 0).
    int selectedRow();
    WindowFixture fixture_;
};

void SegmentTableTest::init() {
    fixture_.open();
    controls().TabSheet->setCurrentWidget(controls().TabSheet2);
}

void SegmentTableTest::add(const QString& length, const QString& type) {
    if (!type.isEmpty()) {
        driver::pick(controls().ComboBox5, type);
    }
    driver::retype(controls().Edit2, length);
    driver::click(controls().Button2);
}

void SegmentTableTest::verifyRow(int row, const QString& length, const QString& type) {
    QCOMPARE(grid()->cell(0, row), QString::number(row));
    QCOMPARE(grid()->cell(1, row), length);
    QCOMPARE(grid()->cell(2, row), type);
}

void SegmentTableTest::rowsAreWrittenAsShown() {
    add("100", Ex);
    add("2,5", XX);
    QCOMPARE(segmentRows(controls()), 2);
    verifyRow(1, "100", Ex);
    verifyRow(2, "2,5", XX);
    QCOMPARE(controls().Label8->text(), QStringLiteral("L3="));
    QCOMPARE(selectedRow(), 2);
    // Field and list keep their values, so the same segment can be added again.
    QCOMPARE(controls().Edit2->text(), QStringLiteral("2,5"));
    QCOMPARE(controls().ComboBox5->currentText(), XX);
    driver::click(controls().Button2);
    verifyRow(3, "2,5", XX);
}

void SegmentTableTest::tableKeepsFourRowsThenGrowsAndShrinks() {
    for (int i = 1; i <= 3; ++i) {
        add(QString::number(i * 10));
        QCOMPARE(grid()->rowCount(), 3);
    }
    add("40");
    QCOMPARE(grid()->rowCount(), 4);
    verifyRow(4, "40", Ex);
    QCOMPARE(controls().Label8->text(), QStringLiteral("L5="));
    QCOMPARE(grid()->size(), QSize(240, 108)); // further rows scroll

    remove();
    QCOMPARE(grid()->rowCount(), 3);
    verifyRow(3, "30", Ex);
    remove();
    QCOMPARE(grid()->rowCount(), 3);
    verifyRow(2, "20", Ex);
    for (int column = 0; column < 3; ++column) {
        QCOMPARE(grid()->cell(column, 3), QString());
    }
    QCOMPARE(controls().Label8->text(), QStringLiteral("L3="));
    QCOMPARE(selectedRow(), 2);
}

void SegmentTableTest::deleteRemovesTheLastRowWhicheverIsSelected() {
    for (const char* length : {"1", "2", "3", "4", "5"}) {
        add(length);
    }
    // The user clicks the second row, then Delete.
    grid()->scrollToTop();
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                      grid()->visualRect(grid()->model()->index(1, 1)).center());
    QCOMPARE(selectedRow(), 2);
    remove();
    QCOMPARE(segmentRows(controls()), 4);
    QCOMPARE(grid()->rowCount(), 4);
    verifyRow(2, "2", Ex);
    verifyRow(4, "4", Ex);
    QCOMPARE(selectedRow(), 4);
}

void SegmentTableTest::deletingTheOnlyRowEmptiesIt() {
    add("100");
    remove();
    QCOMPARE(segmentRows(controls()), 0);
    QCOMPARE(controls().Label8->text(), QStringLiteral("L1="));
    QCOMPARE(grid()->rowCount(), 3);
    for (int column = 0; column < 3; ++column) {
        QCOMPARE(grid()->cell(column, 1), QString());
    }
}

void SegmentTableTest::deleteOnAnEmptyTableDoesNothing() {
    remove();
    QCOMPARE(segmentRows(controls()), 0);
    QCOMPARE(controls().Label8->text(), QStringLiteral("L1="));
    QCOMPARE(grid()->rowCount(), 3);
}

void SegmentTableTest::emptyLengthIsRefused() {
    fixture_.boxes().expectBox();
    add(QString());
    verifyInputErrorBox(fixture_.boxes().takeBox());
    QCOMPARE(segmentRows(controls()), 0);
    QCOMPARE(controls().Label8->text(), QStringLiteral("L1="));
    QCOMPARE(grid()->cell(0, 1), QString());
}

// «Добавить» reads the length as the chain check will: what it cannot read is
// refused with the conversion box, and the table and the prompt stay as they were.
void SegmentTableTest::lengthTheCheckCannotReadIsRefused_data() {
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("details");
    const QString hundredDigits = QStringLiteral("1") + QString(99, u'0');
    const auto notANumber = [](const QString& text) {
        return text + QStringLiteral(" не является допустимым числом.");
    };
    QTest::newRow("letters") << "abc" << notANumber(quoted("abc")) << QString();
    QTest::newRow("a single space")
        << " " << quoted(" ") + QStringLiteral(" не является числом: поле содержит только пробелы.")
        << QString();
    QTest::newRow("a plain space between digit groups")
        << "1 000,5" << notANumber(quoted("1 000,5")) << QString();
    QTest::newRow("a no-break space between digit groups")
        << "1\u00a0000,5" << notANumber(quoted("1\u00a0000,5")) << QString();
    QTest::newRow("full-width digits") << "１２" << notANumber(quoted("１２")) << QString();
    QTest::newRow("a decimal point") << "1.5" << notANumber(quoted("1.5")) << QString();
    // 10^99 is a double, but no float: the check stores lengths in single precision.
    QTest::newRow("a hundred digits")
        << hundredDigits << notANumber(quotedCut(hundredDigits.left(40)))
        << isolated(hundredDigits);
}

void SegmentTableTest::lengthTheCheckCannotReadIsRefused() {
    QFETCH(QString, length);
    QFETCH(QString, message);
    QFETCH(QString, details);
    add("100", Ex);
    driver::repaste(controls().Edit2, length); // the key filter would drop most of it
    fixture_.boxes().expectBox();
    driver::click(controls().Button2);
    const auto box = fixture_.boxes().takeBox();
    QVERIFY(box);
    QCOMPARE(box->text, message);
    QCOMPARE(box->details, details);
    QCOMPARE(box->icon, QMessageBox::Critical);
    QCOMPARE(segmentRows(controls()), 1);
    verifyRow(1, "100", Ex);
    QCOMPARE(grid()->cell(1, 2), QString());
    QCOMPARE(controls().Label8->text(), QStringLiteral("L2="));
    QCOMPARE(selectedRow(), 1);
    QCOMPARE(controls().Edit2->text(), length); // left for the user to mend
}

// "-5" is a number the conversion reads; no cable is that long, and the check would
// refuse the chain, so the table does not take it.
void SegmentTableTest::negativeLengthIsRefused() {
    add("100", Ex);
    driver::repaste(controls().Edit2, "-5");
    fixture_.boxes().expectBox();
    driver::click(controls().Button2);
    const auto box = fixture_.boxes().takeBox();
    verifyInputErrorBox(box);
    QCOMPARE(box->informative, QStringLiteral("Длина отрезка не может быть меньше нуля."));
    QCOMPARE(segmentRows(controls()), 1);
    QCOMPARE(controls().Label8->text(), QStringLiteral("L2="));
    QCOMPARE(selectedRow(), 1);
}

// Every row is read again at each check: a hundred rows of the field's 32,767
// characters took a second. A length is a hundred characters at most, a number
// that reads or not.
void SegmentTableTest::lengthOfMoreThan100CharactersIsRefused() {
    const QString longest = QStringLiteral("0").repeated(99) + u'5';
    add(longest, Ex);
    verifyRow(1, longest, Ex);
    for (const QString& length :
         {QStringLiteral("0").repeated(100) + u'5', QStringLiteral("1").repeated(32767)}) {
        driver::repaste(controls().Edit2, length);
        fixture_.boxes().expectBox();
        driver::click(controls().Button2);
        const auto box = fixture_.boxes().takeBox();
        verifyInputErrorBox(box);
        QCOMPARE(
            box->informative,
            QStringLiteral("Длина отрезка слишком длинная (знаков: %1, а в ней не больше 100).")
                .arg(QLocale().toString(static_cast<qlonglong>(length.size()))));
        QCOMPARE(segmentRows(controls()), 1);
        QCOMPARE(controls().Label8->text(), QStringLiteral("L2="));
        QCOMPARE(controls().Edit2->text(), length); // left for the user to mend
    }
}

void SegmentTableTest::hundredRowsAtMost() {
    driver::retype(controls().Edit2, "7");
    for (int i = 0; i < 100; ++i) {
        driver::click(controls().Button2);
    }
    QCOMPARE(segmentRows(controls()), 100);
    QCOMPARE(grid()->rowCount(), 100);
    QCOMPARE(controls().Label8->text(), QStringLiteral("L101="));

    fixture_.boxes().expectBox();
    driver::click(controls().Button2);
    verifyInputErrorBox(fixture_.boxes().takeBox());
    QCOMPARE(segmentRows(controls()), 100);
    QCOMPARE(grid()->rowCount(), 100);
    QCOMPARE(controls().Label8->text(), QStringLiteral("L101="));
    verifyRow(100, "7", Ex);
    // The last row is in view.
    const QRect last = grid()->visualRect(grid()->model()->index(99, 0));
    QVERIFY(grid()->viewport()->rect().intersects(last));
}

void SegmentTableTest::rowsSurviveSwitchingTabs() {
    add("100");
    controls().TabSheet->setCurrentWidget(controls().v1);
    controls().TabSheet->setCurrentWidget(controls().TabSheet2);
    verifyRow(1, "100", Ex);
    QCOMPARE(segmentRows(controls()), 1);
}

// Whatever the scroll bar is moved to, by the keys, the wheel or a drag, the row under
// the header starts right under it: no sliver of the row above.
void SegmentTableTest::scrollsByWholeRows() {
    for (int i = 1; i <= 10; ++i) {
        add(QString::number(i));
    }
    QScrollBar* bar = grid()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    const auto topRowStartsUnderTheHeader = [this] {
        const QModelIndex top = grid()->indexAt(QPoint(1, 0));
        return top.isValid() && grid()->visualRect(top).top() == 0;
    };
    // Added last, row 10 is in view whole.
    QVERIFY(topRowStartsUnderTheHeader());
    const QRect last = grid()->visualRect(grid()->model()->index(9, 0));
    QVERIFY(grid()->viewport()->rect().contains(last));
    for (int value = bar->minimum(); value <= bar->maximum(); ++value) {
        bar->setValue(value);
        QVERIFY2(topRowStartsUnderTheHeader(), qPrintable(QString::number(value)));
    }
    QTest::keyClick(grid(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(grid()->indexAt(QPoint(1, 0)).row(), 0);
    QVERIFY(topRowStartsUnderTheHeader());
}

int SegmentTableTest::selectedRow() {
    const QModelIndexList rows = grid()->selectionModel()->selectedRows();
    if (rows.size() != 1) {
        return -static_cast<int>(rows.size());
    }
    return rows.first().row() + 1;
}

UI_TEST_MAIN(SegmentTableTest)
#include "tst_segment_table.moc"

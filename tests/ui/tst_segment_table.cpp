// Building the chain on tab 2: rows added from the length field and the type list,
// removed from the far end, the prompt naming the next segment.

#include "ui/string_grid.h"
#include "ui_test_main.h"
#include "window_driver.h"
#include "window_fixture.h"
#include "window_texts.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    void hundredRowsAtMost();
    void rowsSurviveSwitchingTabs();

private:
    void add(const QString& length, const QString& type = QString());
    void remove() { driver::click(form().Button3); }
    void verifyRow(int row, const QString& length, const QString& type);
    ui::TForm1& form() { return fixture_.window(); }
    ui::StringGrid* grid() { return form().StringGrid1; }
    // The one row shown selected, whole, as grid rows count (the header is row 0).
    int selectedRow();
    WindowFixture fixture_;
};

void SegmentTableTest::init() {
    fixture_.open();
    form().TabSheet->setCurrentWidget(form().TabSheet2);
}

void SegmentTableTest::add(const QString& length, const QString& type) {
    if (!type.isEmpty()) {
        driver::pick(form().ComboBox5, type);
    }
    driver::retype(form().Edit2, length);
    driver::click(form().Button2);
}

void SegmentTableTest::verifyRow(int row, const QString& length, const QString& type) {
    QCOMPARE(grid()->cell(0, row), QString::number(row));
    QCOMPARE(grid()->cell(1, row), length);
    QCOMPARE(grid()->cell(2, row), type);
}

void SegmentTableTest::rowsAreWrittenAsShown() {
    add("100", Ex);
    add("2,5", XX);
    QCOMPARE(form().SegmentCount(), 2);
    verifyRow(1, "100", Ex);
    verifyRow(2, "2,5", XX);
    QCOMPARE(form().Label8->text(), QStringLiteral("L3="));
    QCOMPARE(selectedRow(), 2);
    // Field and list keep their values, so the same segment can be added again.
    QCOMPARE(form().Edit2->text(), QStringLiteral("2,5"));
    QCOMPARE(form().ComboBox5->currentText(), XX);
    driver::click(form().Button2);
    verifyRow(3, "2,5", XX);
}

void SegmentTableTest::tableKeepsFourRowsThenGrowsAndShrinks() {
    for (int i = 1; i <= 3; ++i) {
        add(QString::number(i * 10));
        QCOMPARE(grid()->gridRowCount(), 4);
    }
    add("40");
    QCOMPARE(grid()->gridRowCount(), 5);
    verifyRow(4, "40", Ex);
    QCOMPARE(form().Label8->text(), QStringLiteral("L5="));
    QCOMPARE(grid()->size(), QSize(240, 108)); // further rows scroll

    remove();
    QCOMPARE(grid()->gridRowCount(), 4);
    verifyRow(3, "30", Ex);
    remove();
    QCOMPARE(grid()->gridRowCount(), 4);
    verifyRow(2, "20", Ex);
    for (int column = 0; column < 3; ++column) {
        QCOMPARE(grid()->cell(column, 3), QString());
    }
    QCOMPARE(form().Label8->text(), QStringLiteral("L3="));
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
    QCOMPARE(form().SegmentCount(), 4);
    QCOMPARE(grid()->gridRowCount(), 5);
    verifyRow(2, "2", Ex);
    verifyRow(4, "4", Ex);
    QCOMPARE(selectedRow(), 4);
}

void SegmentTableTest::deletingTheOnlyRowEmptiesIt() {
    add("100");
    remove();
    QCOMPARE(form().SegmentCount(), 0);
    QCOMPARE(form().Label8->text(), QStringLiteral("L1="));
    QCOMPARE(grid()->gridRowCount(), 4);
    for (int column = 0; column < 3; ++column) {
        QCOMPARE(grid()->cell(column, 1), QString());
    }
}

void SegmentTableTest::deleteOnAnEmptyTableDoesNothing() {
    remove();
    QCOMPARE(form().SegmentCount(), 0);
    QCOMPARE(form().Label8->text(), QStringLiteral("L1="));
    QCOMPARE(grid()->gridRowCount(), 4);
}

void SegmentTableTest::emptyLengthIsRefused() {
    fixture_.boxes().expectBox();
    add(QString());
    verifyInputErrorBox(fixture_.boxes().takeBox());
    QCOMPARE(form().SegmentCount(), 0);
    QCOMPARE(form().Label8->text(), QStringLiteral("L1="));
    QCOMPARE(grid()->cell(0, 1), QString());
}

void SegmentTableTest::hundredRowsAtMost() {
    driver::retype(form().Edit2, "7");
    for (int i = 0; i < 100; ++i) {
        driver::click(form().Button2);
    }
    QCOMPARE(form().SegmentCount(), 100);
    QCOMPARE(grid()->gridRowCount(), 101);
    QCOMPARE(form().Label8->text(), QStringLiteral("L101="));

    fixture_.boxes().expectBox();
    driver::click(form().Button2);
    verifyInputErrorBox(fixture_.boxes().takeBox());
    QCOMPARE(form().SegmentCount(), 100);
    QCOMPARE(grid()->gridRowCount(), 101);
    QCOMPARE(form().Label8->text(), QStringLiteral("L101="));
    verifyRow(100, "7", Ex);
    // The last row is in view.
    const QRect last = grid()->visualRect(grid()->model()->index(99, 0));
    QVERIFY(grid()->viewport()->rect().intersects(last));
}

void SegmentTableTest::rowsSurviveSwitchingTabs() {
    add("100");
    form().TabSheet->setCurrentWidget(form().v1);
    form().TabSheet->setCurrentWidget(form().TabSheet2);
    verifyRow(1, "100", Ex);
    QCOMPARE(form().SegmentCount(), 1);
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// A cell of the segment table whose text is cut, by its column or by the scroll bar
// that comes with the fourth row, shows its whole text as a tooltip when the pointer
// rests on it; a cell that shows its text whole shows none.

#include "ui/widgets/string_grid.h"
#include "ui_test_main.h"
#include "window_driver.h"
#include "window_test.h"
#include "window_texts.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

class CellTooltipsTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void cutCellShowsItsText_data();
    void cutCellShowsItsText();

private:
};

void CellTooltipsTest::init() {
    WindowTest::init();
    controls().TabSheet->setCurrentWidget(controls().TabSheet2);
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

void CellTooltipsTest::cleanup() {
    QToolTip::hideText();
    WindowTest::cleanup();
}

void CellTooltipsTest::cutCellShowsItsText_data() {
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("rows");   // segments added alike
    QTest::addColumn<int>("column"); // of the last row's cell the pointer rests on
    QTest::addColumn<bool>("cut");

    QTest::newRow("type name longer than its column") << "100" << Ex << 1 << 2 << true;
    QTest::newRow("type name longer than its column, under the scroll bar")
        << "100" << Ex << 5 << 2 << true;
    QTest::newRow("short type name") << "100" << XX << 1 << 2 << false;
    QTest::newRow("short type name, under the scroll bar") << "100" << XX << 5 << 2 << false;
    QTest::newRow("length that fits") << "100" << XX << 1 << 1 << false;
    QTest::newRow("length longer than its column") << "12345678901234" << XX << 1 << 1 << true;
    QTest::newRow("row number") << "100" << XX << 5 << 0 << false;
}

void CellTooltipsTest::cutCellShowsItsText() {
    QFETCH(QString, length);
    QFETCH(QString, type);
    QFETCH(int, rows);
    QFETCH(int, column);
    QFETCH(bool, cut);
    driver::pick(controls().ComboBox5, type);
    driver::retype(controls().Edit2, length);
    for (int i = 0; i < rows; ++i) {
        driver::click(controls().Button2);
    }
    ui::StringGrid* grid = controls().StringGrid1;
    QCOMPARE(grid->verticalScrollBar()->isVisible(), rows > 3);

    // The pointer rests in the part of the last row's cell that is in sight.
    QWidget* viewport = grid->viewport();
    const QRect cell = grid->visualRect(grid->model()->index(rows - 1, column));
    const QRect shown = cell.intersected(viewport->rect());
    QVERIFY2(!shown.isEmpty(), "the cell is out of sight");
    const QPoint pos = shown.center();
    QHelpEvent help(QEvent::ToolTip, pos, viewport->mapToGlobal(pos));
    QCoreApplication::sendEvent(viewport, &help);

    if (cut) {
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), grid->cell(column, rows));
    } else {
        // A cell shown whole leaves the pointer to the table's own tooltip, if any.
        const bool tableTip = QToolTip::isVisible() && QToolTip::text() == grid->toolTip();
        QVERIFY2(!QToolTip::isVisible() || tableTip, qPrintable(QToolTip::text()));
    }
}

UI_TEST_MAIN(CellTooltipsTest)
#include "tst_cell_tooltips.moc"

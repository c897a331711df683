// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// «Очистить таблицу» and «Отменить» in the segment table's menu: the clear asks first
// and leaves the table as a fresh window has it; «Отменить», or Ctrl+Z while the table
// has the focus, takes the last paste or clear back exactly, and nothing once the table
// has changed in any other way.

#include "app/toolkit_translations.h"
#include "context_menu.h"
#include "ui/widgets/string_grid.h"
#include "ui_test_main.h"
#include "window_driver.h"
#include "window_test.h"
#include "window_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

const QString Clear = QStringLiteral("Очистить таблицу");
const QString UndoNothing = QStringLiteral("Отменить");
const QString UndoPaste = QStringLiteral("Отменить вставку");
const QString UndoClear = QStringLiteral("Отменить очистку");

} // namespace

class SegmentUndoTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    // Qt's Russian texts, as the program installs them before its window.
    void initTestCase() { translations_ = std::make_unique<ui::ToolkitTranslations>(); }
    void init();

    void whatCanBeUndone_data();
    void whatCanBeUndone();
    void clearAsksFirst();
    void clearLeavesAFreshTable();
    void undoRestoresAPasteExactly();
    void hundredRowsClearedAndRestored();
    void ctrlZIsTheTablesOnlyWhileItHasTheFocus();

private:
    ui::StringGrid* grid() { return controls().StringGrid1; }
    void backInTheWindow();
    void add(const QString& length, const QString& type = QString());
    void paste(const QString& text);
    void pressCtrlZ(QWidget* focus);
    ContextMenu menu(const QString& item = QString());
    std::optional<ModalBoxWatcher::Box> clearAnswering(QMessageBox::StandardButton answer);
    QStringList table();

    std::unique_ptr<ui::ToolkitTranslations> translations_;
};

void SegmentUndoTest::init() {
    WindowTest::init();
    controls().TabSheet->setCurrentWidget(controls().TabSheet2);
    QApplication::clipboard()->clear();
}

// After a box or a menu has closed the window is active again, as the window manager
// makes it; the offscreen screen waits to be asked.
void SegmentUndoTest::backInTheWindow() {
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
}

// Typed in, so that the clipboard keeps what a paste is to take.
void SegmentUndoTest::add(const QString& length, const QString& type) {
    if (!type.isEmpty()) {
        driver::pick(controls().ComboBox5, type);
    }
    driver::retype(controls().Edit2, length);
    driver::click(controls().Button2);
}

void SegmentUndoTest::paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    backInTheWindow();
    grid()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form().windowHandle(), Qt::Key_V, Qt::ControlModifier);
}

// Ctrl+Z as the platform delivers it: to the control with the focus.
void SegmentUndoTest::pressCtrlZ(QWidget* focus) {
    backInTheWindow();
    focus->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), focus);
    QTest::keyClick(form().windowHandle(), Qt::Key_Z, Qt::ControlModifier);
}

// The table's menu from the keyboard, which leaves the selection alone; the item, if
// any, is chosen when it is enabled.
ContextMenu SegmentUndoTest::menu(const QString& item) {
    backInTheWindow();
    grid()->setFocus(Qt::MouseFocusReason);
    return chooseFromKeyMenu(&form(), item);
}

// «Очистить таблицу» from the menu, its question answered; the question as it was
// shown, or nothing (and a failure) if none came.
std::optional<ModalBoxWatcher::Box>
SegmentUndoTest::clearAnswering(QMessageBox::StandardButton answer) {
    fixture_.boxes().expectQuestion(answer);
    const ContextMenu shown = menu(Clear);
    if (!shown.chosen) {
        fixture_.boxes().takeQuestion();
        return std::nullopt;
    }
    return fixture_.boxes().takeQuestion();
}

// The table as the window holds it: the prompt that follows SegmentCount, the header,
// every row with its height and cells (a cell never written told from an emptied one,
// a cell's own font from the table's), the current cell, the selection and the scroll
// position.
QStringList SegmentUndoTest::table() {
    QStringList seen{QStringLiteral("segments %1").arg(segmentRows(controls())),
                     QStringLiteral("prompt %1").arg(controls().Label8->text()),
                     QStringLiteral("grid rows %1").arg(grid()->rowCount() + 1)};
    for (int column = 0; column < grid()->columnCount(); ++column) {
        seen << QStringLiteral("header %1").arg(grid()->cell(column, 0));
    }
    for (int row = 0; row < grid()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid()->columnCount(); ++column) {
            const QTableWidgetItem* item = grid()->item(row, column);
            if (item == nullptr) {
                cells << QStringLiteral("(no cell)");
                continue;
            }
            const QVariant font = item->data(Qt::FontRole);
            cells << item->text() + (font.isValid()
                                         ? QStringLiteral(" [%1]").arg(item->font().toString())
                                         : QString());
        }
        seen << QStringLiteral("row %1, %2 px: %3")
                    .arg(row + 1)
                    .arg(grid()->rowHeight(row))
                    .arg(cells.join(QStringLiteral(" | ")));
    }
    const QModelIndex current = grid()->currentIndex();
    seen << (current.isValid()
                 ? QStringLiteral("current %1,%2").arg(current.row() + 1).arg(current.column())
                 : QStringLiteral("no current cell"));
    QStringList selected;
    for (const QModelIndex& index : grid()->selectionModel()->selectedIndexes()) {
        selected << QStringLiteral("%1,%2").arg(index.row() + 1).arg(index.column());
    }
    selected.sort();
    seen << QStringLiteral("selected %1").arg(selected.join(QLatin1Char(' ')));
    seen << QStringLiteral("scrolled to %1").arg(grid()->verticalScrollBar()->value());
    return seen;
}

void SegmentUndoTest::whatCanBeUndone_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("undo"); // the menu's item then

    // clang-format off
    QTest::newRow("a fresh window") << QStringList{} << UndoNothing;
    QTest::newRow("«Добавить»") << QStringList{"add"} << UndoNothing;
    QTest::newRow("«Удалить»") << QStringList{"add", "add", "delete"} << UndoNothing;
    QTest::newRow("a paste") << QStringList{"add", "paste"} << UndoPaste;
    QTest::newRow("a paste into the empty table") << QStringList{"paste"} << UndoPaste;
    QTest::newRow("a clear") << QStringList{"add", "add", "clear"} << UndoClear;
    QTest::newRow("«Добавить» after a paste") << QStringList{"add", "paste", "add"} << UndoNothing;
    QTest::newRow("«Удалить» after a paste") << QStringList{"add", "paste", "delete"} << UndoNothing;
    // The rows are those the paste left, but the table has changed in between.
    QTest::newRow("«Добавить» and «Удалить» after a paste") << QStringList{"add", "paste", "add", "delete"} << UndoNothing;
    QTest::newRow("«Добавить» after a clear") << QStringList{"add", "clear", "add"} << UndoNothing;
    // One step: the paste after a clear goes back to the empty table.
    QTest::newRow("a paste after a clear") << QStringList{"add", "clear", "paste"} << UndoPaste;
    QTest::newRow("a clear after a paste") << QStringList{"add", "paste", "clear"} << UndoClear;
    QTest::newRow("a paste refused after a paste") << QStringList{"add", "paste", "bad paste"} << UndoPaste;
    QTest::newRow("a clear answered «Нет» after a paste") << QStringList{"add", "paste", "keep"} << UndoPaste;
    QTest::newRow("an undo: nothing more") << QStringList{"add", "paste", "undo"} << UndoNothing;
    // clang-format on
}

void SegmentUndoTest::whatCanBeUndone() {
    QFETCH(QStringList, steps);
    QFETCH(QString, undo);
    // The table before the last paste or clear, which an undo gives back.
    QStringList before;
    int added = 0;
    for (const QString& step : steps) {
        if (step == QLatin1String("add")) {
            ++added;
            add(QString::number(added * 10), added % 2 ? Ex : XX);
        } else if (step == QLatin1String("delete")) {
            driver::click(controls().Button3);
        } else if (step == QLatin1String("paste")) {
            before = table();
            paste("150\t" + XX + "\n2,5\t" + Ex + "\n");
        } else if (step == QLatin1String("bad paste")) {
            fixture_.boxes().expectBox();
            paste(QStringLiteral("150\nabc\n"));
            verifyInputErrorBox(fixture_.boxes().takeBox());
        } else if (step == QLatin1String("clear")) {
            before = table();
            QVERIFY(clearAnswering(QMessageBox::Yes).has_value());
        } else if (step == QLatin1String("keep")) {
            QVERIFY(clearAnswering(QMessageBox::No).has_value());
        } else if (step == QLatin1String("undo")) {
            pressCtrlZ(grid());
        } else {
            QFAIL(qPrintable(step));
        }
    }

    // Read first: the focus the menu gives back is what makes the keyboard's current
    // cell in a table never entered before.
    const QStringList items = menu().items;
    QVERIFY2(items.contains(undo), qPrintable(items.join(QStringLiteral(", "))));
    const QStringList now = table();
    QCOMPARE(menu(undo).chosen, undo != UndoNothing);
    QCOMPARE(table(), undo == UndoNothing ? now : before);
    // Nothing is left to undo then, from the menu or with the key.
    QVERIFY(menu().items.contains(UndoNothing));
    const QStringList undone = table();
    pressCtrlZ(grid());
    QCOMPARE(table(), undone);
}

void SegmentUndoTest::clearAsksFirst() {
    // An empty table has nothing to clear: the item is there, disabled. The two end
    // the menu, after the table's copy and paste items.
    const ContextMenu empty = menu(Clear);
    QCOMPARE(empty.items.mid(empty.items.size() - 3), QStringList({QString(), UndoNothing, Clear}));
    QCOMPARE(empty.items.first(), QStringLiteral("Копировать"));
    QVERIFY(!empty.chosen);

    add(QStringLiteral("100"), Ex);
    add(QStringLiteral("2,5"), XX);
    paste(QStringLiteral("7\n"));
    const QStringList before = table();
    const std::optional<ModalBoxWatcher::Box> question = clearAnswering(QMessageBox::No);
    QVERIFY(question.has_value());
    QCOMPARE(question->title, Clear);
    QCOMPARE(question->text, QStringLiteral("Удалить из таблицы все отрезки (строк: 3)?"));
    QCOMPARE(question->informative,
             QStringLiteral("Вернуть их можно командой «Отменить очистку» в меню таблицы или "
                            "клавишами Ctrl+Z, пока таблица не изменена иначе."));
    QCOMPARE(question->icon, QMessageBox::Question);
    QCOMPARE(question->buttons, QMessageBox::Yes | QMessageBox::No);
    // A stray Enter answers «Нет».
    QCOMPARE(question->defaultButton, QMessageBox::No);
    QStringList buttons = question->buttonTexts;
    buttons.sort();
    QCOMPARE(buttons, QStringList({QStringLiteral("&Да"), QStringLiteral("&Нет")}));
    QVERIFY(question->literal);

    // «Нет»: the rows, the selection and the paste's undo as they were.
    QCOMPARE(table(), before);
    QVERIFY(menu().items.contains(UndoPaste));
}

void SegmentUndoTest::clearLeavesAFreshTable() {
    const QStringList fresh = table();
    // Enough rows to grow and scroll the table, a condensed number among them, one row
    // selected with the mouse, and an answer for them.
    for (int row = 1; row <= 9; ++row) {
        add(QString::number(row * 100), row % 3 ? Ex : XX);
    }
    QString more;
    for (int row = 10; row <= 100; ++row) {
        more += QString::number(row) + QLatin1Char('\n');
    }
    paste(more);
    QCOMPARE(segmentRows(controls()), 100);
    driver::click(controls().Button4);
    const QString answer = controls().Label12->text();
    QVERIFY(!answer.isEmpty());
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                      grid()->visualRect(grid()->model()->index(97, 1)).center());
    const QStringList full = table();
    QVERIFY(full.contains(QStringLiteral("selected 98,0 98,1 98,2")));

    // Cleared from the mouse's menu, on the selected row.
    fixture_.boxes().expectQuestion(QMessageBox::Yes);
    QVERIFY(chooseFromContextMenu(grid()->viewport(),
                                  grid()->visualRect(grid()->model()->index(97, 1)).center(), Clear)
                .chosen);
    QVERIFY(fixture_.boxes().takeQuestion().has_value());
    QCOMPARE(table(), fresh);
    // The keyboard enters it as a fresh window's table: on its first cell.
    backInTheWindow();
    controls().Button2->setFocus(Qt::TabFocusReason);
    grid()->setFocus(Qt::TabFocusReason);
    QCOMPARE(grid()->currentIndex(), grid()->model()->index(0, 0));
    // The result line keeps its answer until «Расcчитать», as after «Удалить».
    QCOMPARE(controls().Label12->text(), answer);

    // SegmentCount is 0 again: «Добавить» writes row 1.
    add(QStringLiteral("5"), XX);
    QCOMPARE(segmentRows(controls()), 1);
    QCOMPARE(grid()->cell(1, 1), QStringLiteral("5"));
    QCOMPARE(controls().Label8->text(), QStringLiteral("L2="));
}

void SegmentUndoTest::undoRestoresAPasteExactly() {
    add(QStringLiteral("100"), Ex);
    add(QStringLiteral("0,25"), XX);
    const QStringList typed = table();
    // The user's header, digit groups, an empty type cell and a notes column.
    paste("Длина, м\tТип\r\n1\u00a0500,50\t" + Ex + "\tвход\r\n30\t\r\n");
    QCOMPARE(segmentRows(controls()), 4);
    QCOMPARE(grid()->cell(1, 3), QStringLiteral("1500,50"));
    pressCtrlZ(grid());
    QCOMPARE(table(), typed);

    // Into a table just cleared: undone, it is a fresh window's table again.
    QVERIFY(clearAnswering(QMessageBox::Yes).has_value());
    const QStringList cleared = table();
    paste(QStringLiteral("12\n"));
    pressCtrlZ(grid());
    QCOMPARE(table(), cleared);
}

void SegmentUndoTest::hundredRowsClearedAndRestored() {
    const QStringList fresh = table();
    QString rows;
    for (int row = 1; row <= 100; ++row) {
        // Every length and type its own, so that a row put back in the wrong place shows.
        rows += QStringLiteral("%1,%2\t%3\r\n").arg(row * 7).arg(row % 10).arg(row % 3 ? XX : Ex);
    }
    paste(rows);
    QCOMPARE(segmentRows(controls()), 100);
    QCOMPARE(controls().Label8->text(), QStringLiteral("L101="));
    const QStringList full = table();

    const std::optional<ModalBoxWatcher::Box> question = clearAnswering(QMessageBox::Yes);
    QVERIFY(question.has_value());
    QCOMPARE(question->text, QStringLiteral("Удалить из таблицы все отрезки (строк: 100)?"));
    QCOMPARE(table(), fresh);

    // Ctrl+Z as the menu shows it for the clear.
    QVERIFY(menu().items.contains(UndoClear));
    pressCtrlZ(grid());
    QCOMPARE(table(), full);
    QCOMPARE(grid()->cell(1, 100), QStringLiteral("700,0"));
    QCOMPARE(grid()->cell(2, 100), XX);
}

// In the numeric fields Ctrl+Z undoes their typing, as in any field; elsewhere in the
// window the table's undo is not reached by it.
void SegmentUndoTest::ctrlZIsTheTablesOnlyWhileItHasTheFocus() {
    // Rows pasted, the fields not typed in yet: the length field is empty, the
    // resistance field holds its 10.
    paste("10\t" + Ex + "\n150\n");
    const QStringList pasted = table();
    QWindow* window = form().windowHandle();
    for (QLineEdit* field : {controls().Edit2, controls().Edit4}) {
        const QString before = field->text();
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 4, 8));
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QTest::keyClick(window, Qt::Key_End);
        QTest::keyClick(window, Qt::Key_5);
        QCOMPARE(field->text(), before + "5");
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), before);
        QCOMPARE(table(), pasted);
    }
    pressCtrlZ(controls().Button4);
    QCOMPARE(table(), pasted);

    pressCtrlZ(grid());
    QCOMPARE(segmentRows(controls()), 0);
}

UI_TEST_MAIN(SegmentUndoTest)
#include "tst_segment_undo.moc"

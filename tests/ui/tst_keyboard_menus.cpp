// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The window from the keyboard alone: Shift+F10 opens the context menu of the table,
// the result lines and the numeric fields (the one the mouse opens, once, at the
// control), and Ctrl+Shift+C anywhere on a tab copies the tab's answer. The keys go
// to the window as the platform delivers them, to the control that has the focus.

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
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// A menu opened from the keyboard, as the user saw it.
struct KeyMenu {
    QStringList items; // without shortcut or mnemonic; a separator is ""
    int opened = 0;    // menus shown by the one key press
    QRect control;     // the focused control, in screen coordinates
    QPoint at;         // where the (first) menu opened
};

// Opens a menu as open does (a key, a click) and reads it; then, with the keyboard,
// steps down to the item choose names and takes it, or closes the menu with Escape
// when choose is empty. A menu that opens at once runs its own event loop, one that
// pops up after the event does not; either way it is read from inside the loop.
KeyMenu readMenu(const std::function<void()>& open, const QString& choose = QString()) {
    KeyMenu seen;
    const QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr) {
        seen.control = QRect(focused->mapToGlobal(QPoint(0, 0)), focused->size());
    }
    MenuCounter counter;
    const NextMenu next([&](QMenu* menu) {
        seen.at = menu->pos();
        int steps = 0;
        int wanted = -1;
        for (QAction* action : menu->actions()) {
            seen.items << (action->isSeparator() ? QString() : shownText(action));
            if (!action->isSeparator() && action->isEnabled()) {
                ++steps;
                if (wanted < 0 && !choose.isEmpty() && shownText(action) == choose) {
                    wanted = steps;
                }
            }
        }
        if (wanted > 0) {
            for (int step = 0; step < wanted; ++step) {
                QTest::keyClick(menu, Qt::Key_Down);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    });
    open();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(next.seen(), 2000); }();
    // Whatever the press or click has left queued is done before the menus are
    // counted: a second menu would be open by now.
    QCoreApplication::processEvents();
    seen.opened = counter.shown;
    return seen;
}

KeyMenu pressShiftF10(QWidget* window, const QString& choose = QString()) {
    return readMenu(
        [window] { QTest::keyClick(window->windowHandle(), Qt::Key_F10, Qt::ShiftModifier); },
        choose);
}

// A right click through the window, as the platform delivers it.
KeyMenu rightClick(QWidget* control, QPoint at) {
    QWidget* top = control->window();
    return readMenu([top, control, at] {
        QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, control->mapTo(top, at));
    });
}

} // namespace

class KeyboardMenusTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { translations_ = std::make_unique<ui::ToolkitTranslations>(); }
    void init();

    void shiftF10OpensTheMouseMenu_data();
    void shiftF10OpensTheMouseMenu();
    void shiftF10TakesAnItem();
    void ctrlShiftCCopiesTheTabsAnswer_data();
    void ctrlShiftCCopiesTheTabsAnswer();
    void keyboardAloneCopiesTheAnswer();

private:
    QWidget* window() { return &form(); }
    void addSegments();
    void backInTheWindow();
    std::unique_ptr<ui::ToolkitTranslations> translations_;
};

void KeyboardMenusTest::init() {
    WindowTest::init();
    QApplication::clipboard()->clear();
}

// After a menu or a list has closed the window is active again, as the window
// manager makes it; the offscreen screen has none.
void KeyboardMenusTest::backInTheWindow() {
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

void KeyboardMenusTest::addSegments() {
    controls().TabSheet->setCurrentWidget(controls().TabSheet2);
    driver::repaste(controls().Edit2, QStringLiteral("100"));
    driver::click(controls().Button2);
    driver::click(controls().Button2);
}

void KeyboardMenusTest::shiftF10OpensTheMouseMenu_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("page");
    QTest::newRow("segment table") << "StringGrid1" << 1;
    QTest::newRow("result line, Вариант1") << "Label7" << 0;
    QTest::newRow("result line, Вриант2") << "Label12" << 1;
    QTest::newRow("resistance, Вариант1") << "Edit1" << 0;
    QTest::newRow("length") << "Edit2" << 1;
    QTest::newRow("resistance, Вриант2") << "Edit4" << 1;
}

void KeyboardMenusTest::shiftF10OpensTheMouseMenu() {
    QFETCH(QString, control);
    QFETCH(int, page);
    driver::answer(controls(), 1, false);
    addSegments();
    driver::answer(controls(), 2, false);
    backInTheWindow();
    controls().TabSheet->setCurrentIndex(page);
    auto* widget = window()->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    // The menu a right click opens, the row's answer or text left as it is.
    QWidget* clicked =
        widget == controls().StringGrid1 ? controls().StringGrid1->viewport() : widget;
    const KeyMenu mouse = rightClick(clicked, QPoint(5, 5));
    QVERIFY(!mouse.items.isEmpty());
    QCOMPARE(mouse.opened, 1);
    backInTheWindow();

    // The focus as the user gives it: a click on the line, the field or the row.
    QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_COMPARE(QApplication::focusWidget(), widget);
    const KeyMenu keys = pressShiftF10(window());
    QCOMPARE(keys.items, mouse.items);
    QCOMPARE(keys.opened, 1);
    QVERIFY2(keys.control.contains(keys.at),
             qPrintable(QStringLiteral("the menu opened at %1,%2, away from the control")
                            .arg(keys.at.x())
                            .arg(keys.at.y())));
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    backInTheWindow();
    QCOMPARE(QApplication::focusWidget(), widget);
}

// An item taken from the keyboard does what it does from the mouse.
void KeyboardMenusTest::shiftF10TakesAnItem() {
    addSegments();
    backInTheWindow();
    controls().StringGrid1->setFocus(Qt::TabFocusReason);
    controls().StringGrid1->clearSelection();
    const KeyMenu table = pressShiftF10(window(), QStringLiteral("Копировать"));
    QCOMPARE(table.opened, 1);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("№\tДлина\tТип датчика\n1\t100\t%1\n2\t100\t%1\n").arg(Ex));

    controls().TabSheet->setCurrentIndex(0);
    driver::answer(controls(), 1, false);
    backInTheWindow();
    QTest::mouseClick(controls().Label7, Qt::LeftButton, {}, QPoint(2, 5));
    QTRY_COMPARE(QApplication::focusWidget(), controls().Label7);
    pressShiftF10(window(), QStringLiteral("Копировать"));
    QCOMPARE(QApplication::clipboard()->text(), lengthLine("6 500,00"));
}

void KeyboardMenusTest::ctrlShiftCCopiesTheTabsAnswer_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Вариант1, count list") << 0 << "ComboBox1";
    QTest::newRow("Вариант1, resistance") << 0 << "Edit1";
    QTest::newRow("Вариант1, button") << 0 << "Button1";
    QTest::newRow("Вариант1, the result line") << 0 << "Label7";
    QTest::newRow("Вариант1, the tab bar") << 0 << "";
    QTest::newRow("Вриант2, length") << 1 << "Edit2";
    QTest::newRow("Вриант2, table") << 1 << "StringGrid1";
    QTest::newRow("Вриант2, resistance") << 1 << "Edit4";
    QTest::newRow("Вриант2, the result line") << 1 << "Label12";
}

void KeyboardMenusTest::ctrlShiftCCopiesTheTabsAnswer() {
    QFETCH(int, page);
    QFETCH(QString, focus);
    controls().TabSheet->setCurrentIndex(page);
    QWidget* control = focus.isEmpty() ? static_cast<QWidget*>(controls().TabSheet->tabBar())
                                       : window()->findChild<QWidget*>(focus);
    QVERIFY(control != nullptr);
    control->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), control);
    // No answer yet: the clipboard keeps what the user put there.
    QApplication::clipboard()->setText(QStringLiteral("своё"));
    QTest::keyClick(window()->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("своё"));

    // Both tabs answered; the key copies the answer of the tab in view.
    driver::answer(controls(), 1, true);
    driver::answer(controls(), 2, false);
    backInTheWindow();
    controls().TabSheet->setCurrentIndex(page);
    control->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), control);
    const QLabel* line = page == 0 ? controls().Label7 : controls().Label12;
    QVERIFY(!line->text().isEmpty());
    QTest::keyClick(window()->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), line->text());
}

// Tab to the inputs, the answer with Enter, and Ctrl+Shift+C: no mouse at all.
void KeyboardMenusTest::keyboardAloneCopiesTheAnswer() {
    QWindow* handle = window()->windowHandle();
    controls().ComboBox1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(handle, Qt::Key_Down); // one Ex sensor
    QCOMPARE(controls().ComboBox1->currentText(), QStringLiteral("1"));
    QTest::keyClick(handle, Qt::Key_Tab);
    QTest::keyClick(handle, Qt::Key_Tab);
    QTest::keyClick(handle, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), controls().Button1);
    QTest::keyClick(handle, Qt::Key_Return);
    QCOMPARE(controls().Label7->text(), lengthLine("6 500,00"));
    QTest::keyClick(handle, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), lengthLine("6 500,00"));
}

UI_TEST_MAIN(KeyboardMenusTest)
#include "tst_keyboard_menus.moc"

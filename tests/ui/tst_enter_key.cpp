// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// Return and the keypad's Enter press the push button that has the focus, on both
// tabs, and no button when the focus is anywhere else.

#include "ui/widgets/string_grid.h"
#include "ui_test_main.h"
#include "window_driver.h"
#include "window_test.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <memory>

// Sends Return and keypad Enter to whichever widget has the focus and counts the clicked signals
// of four push buttons. Before each data row init() leaves one segment in the grid and the second
// tab in front, and the tests count on both. The focus is moved by a real Tab key or by
// setFocus(), then clicksAfter() sends the key and returns four counts, which are compared with a
// list of one 1 or of zeros. Where a press is expected, the labels or the segment count also show
// that the button's handler ran.
class EnterKeyTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void pressesTheFocusedButton_data();
    void pressesTheFocusedButton();
    void heldEnterPressesOnce();
    void pressesNoButtonFromElsewhere_data();
    void pressesNoButtonFromElsewhere();

private:
    // The order is a contract: Button n sits at index n - 1, both here and in the counts
    // clicksAfter() returns.
    QList<QPushButton*> buttons() {
        return {controls().Button1, controls().Button2, controls().Button3, controls().Button4};
    }
    // Clicks seen on each button, in the order of buttons().
    QList<int> clicksAfter(Qt::Key key, Qt::KeyboardModifiers modifiers);
};

// Qt Test runs this before each data row, so segments added or cleared by one row do not reach the
// next. A failed check here keeps the test function from running.
void EnterKeyTest::init() {
    WindowTest::init();
    // Every button can answer without a box: a sensor counted on tab 1, one segment
    // on tab 2.
    driver::pick(controls().ComboBox2, QStringLiteral("1"));
    controls().TabSheet->setCurrentWidget(controls().TabSheet2);
    driver::retype(controls().Edit2, QStringLiteral("100"));
    driver::click(controls().Button2);
    QCOMPARE(segmentRows(controls()), 1);
}

QList<int> EnterKeyTest::clicksAfter(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // QSignalSpy cannot be copied or moved, so the vector holds pointers. The spies are made
    // before the key is sent and die on return, so each call counts from zero.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QPushButton* button : buttons()) {
        spies.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
    }
    // The key goes to the widget focused at this moment, so callers check the focus first.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QList<int> clicks;
    for (const auto& spy : spies) {
        clicks << int(spy->count());
    }
    return clicks;
}

void EnterKeyTest::pressesTheFocusedButton_data() {
    QTest::addColumn<QString>("before"); // Tab from here reaches the button
    QTest::addColumn<int>("button");     // 1 to 4
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    const QList<std::pair<const char*, int>> buttons = {
        {"Edit1", 1}, {"Edit2", 2}, {"StringGrid1", 3}, {"Edit4", 4}};
    for (const auto& [before, button] : buttons) {
        QTest::addRow("Button%d Return", button)
            << QString::fromLatin1(before) << button << int(Qt::Key_Return)
            << Qt::KeyboardModifiers(Qt::NoModifier);
        QTest::addRow("Button%d keypad Enter", button)
            << QString::fromLatin1(before) << button << int(Qt::Key_Enter)
            << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
}

void EnterKeyTest::pressesTheFocusedButton() {
    QFETCH(QString, before);
    QFETCH(int, button);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    auto* start = form().findChild<QWidget*>(before);
    // The page has to be in front before setFocus(), as a widget on a hidden page cannot take the
    // focus.
    controls().TabSheet->setCurrentWidget(start->parentWidget());
    start->setFocus(Qt::TabFocusReason);
    QTest::keyClick(start, Qt::Key_Tab);
    // The button column counts from 1 and the list from 0.
    QPushButton* target = buttons().at(button - 1);
    QCOMPARE(QApplication::focusWidget(), target);

    // For Button3 the list becomes {0, 0, 1, 0}, so a click on a second button fails the
    // comparison too.
    QList<int> expected(4, 0);
    expected[button - 1] = 1;
    QCOMPARE(clicksAfter(Qt::Key(key), modifiers), expected);
    // Pressed as a click is: the handler ran.
    switch (button) {
    case 1:
        QVERIFY(!controls().Label7->text().isEmpty());
        break;
    case 2:
        // One segment from init() plus the one this press adds.
        QCOMPARE(segmentRows(controls()), 2);
        break;
    case 3:
        QCOMPARE(segmentRows(controls()), 0);
        break;
    default:
        QVERIFY(!controls().Label12->text().isEmpty());
    }
}

void EnterKeyTest::heldEnterPressesOnce() {
    // No page is turned here, because init() has left this field's tab in front.
    controls().Edit2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(controls().Edit2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), controls().Button2);
    QSignalSpy clicks(controls().Button2, &QPushButton::clicked);
    // The first press, then the repeats the keyboard sends while the key is held.
    QTest::keyPress(controls().Button2, Qt::Key_Return);
    for (int repeat = 0; repeat < 3; ++repeat) {
        // The last argument marks the event as an auto-repeat, which is what tells it from a fresh
        // press.
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                        true);
        QApplication::sendEvent(controls().Button2, &again);
    }
    QTest::keyRelease(controls().Button2, Qt::Key_Return);
    QCOMPARE(clicks.count(), 1);
    // One segment from init() and one from the first press; had the three repeats pressed too,
    // there would be more.
    QCOMPARE(segmentRows(controls()), 2);
}

void EnterKeyTest::pressesNoButtonFromElsewhere_data() {
    QTest::addColumn<QString>("focus");
    for (const char* name : {"ComboBox1", "ComboBox2", "Edit1", "Edit2", "StringGrid1", "Edit4"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void EnterKeyTest::pressesNoButtonFromElsewhere() {
    QFETCH(QString, focus);
    auto* widget = form().findChild<QWidget*>(focus);
    controls().TabSheet->setCurrentWidget(widget->parentWidget());
    widget->setFocus(Qt::TabFocusReason);
    // Without this check a focus that went elsewhere would still give four zeros, and the row
    // would pass without testing its widget.
    QCOMPARE(QApplication::focusWidget(), widget);
    QCOMPARE(clicksAfter(Qt::Key_Return, Qt::NoModifier), QList<int>(4, 0));
    QCOMPARE(clicksAfter(Qt::Key_Enter, Qt::KeypadModifier), QList<int>(4, 0));
}

UI_TEST_MAIN(EnterKeyTest)
#include "tst_enter_key.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "window_driver.h"

#include "form_controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace driver {
namespace {

// Turns a user's actions into QTest mouse and key events on the form's widgets. Both ways of
// filling a field empty it first, and answer() strings the small steps together into a whole
// calculation. A failed check in here returns from the helper alone: the failure is recorded, but
// the calling test runs on.
void empty(QLineEdit* field) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
}

} // namespace

void click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void pick(QComboBox* list, const QString& item) {
    const int index = list->findText(item);
    // Checked before the list opens, so an unknown item leaves no popup behind.
    QVERIFY2(index >= 0,
             qPrintable(QStringLiteral("no item %1 in %2").arg(item, list->objectName())));
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* view = list->view();
    // The popup is a window of its own and must be on screen before it gets keys.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    // In the open list: to the top, down to the item, Enter.
    QTest::keyClick(view, Qt::Key_Home);
    // Index 2 takes two presses of Down after Home.
    for (int step = 0; step < index; ++step) {
        QTest::keyClick(view, Qt::Key_Down);
    }
    QTest::keyClick(view, Qt::Key_Return);
    // A popup still open would mean that Enter did not choose the item.
    QVERIFY(!view->window()->isVisible());
    QCOMPARE(list->currentText(), item);
}

void retype(QLineEdit* field, const QString& text) {
    empty(field);
    QTest::keyClicks(field, text);
}

void repaste(QLineEdit* field, const QString& text) {
    empty(field);
    // The text stays on the clipboard afterwards.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void answer(const FormControls& controls, int tab, bool limitBroken) {
    // This branch does not turn the page, so tab 1 must already be shown.
    if (tab == 1) {
        pick(controls.ComboBox1, limitBroken ? QStringLiteral("24") : QStringLiteral("1"));
        pick(controls.ComboBox2, limitBroken ? QStringLiteral("36") : QStringLiteral("0"));
        click(controls.Button1);
    } else {
        controls.TabSheet->setCurrentWidget(controls.TabSheet2);
        // One click removes one row, so at most one may be left from before.
        click(controls.Button3); // the chain is one segment, the one typed now
        retype(controls.Edit2, limitBroken ? QStringLiteral("100000") : QStringLiteral("100"));
        click(controls.Button2);
        click(controls.Button4);
    }
}

} // namespace driver

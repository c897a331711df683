// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// A keyboard user chooses tab 2's sensor type from the length field, which Tab passes
// on to "Добавить" without stopping at the list: the arrows change the type, Alt+Down
// and F4 open the list, and the focus stays in the field.

#include "ui/widgets/string_grid.h"
#include "ui_test_main.h"
#include "window_fixture.h"
#include "window_texts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

class TypeListKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { fixture_.close(); }

    void arrowsChangeTheType_data();
    void arrowsChangeTheType();
    void keyOpensTheList_data();
    void keyOpensTheList();
    void keyboardOnlyAddsTheChosenType();
    void tooltipTellsTheKeys();

private:
    const FormControls& controls() { return fixture_.controls(); }
    WindowFixture fixture_;
};

void TypeListKeysTest::init() {
    fixture_.open();
    controls().TabSheet->setCurrentWidget(controls().TabSheet2);
    controls().Edit2->setFocus();
    QVERIFY(controls().Edit2->hasFocus());
}

void TypeListKeysTest::arrowsChangeTheType_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("arrows") << Qt::KeyboardModifiers(Qt::NoModifier);
    // Num Lock off: the keypad's 8 and 2.
    QTest::newRow("keypad arrows") << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TypeListKeysTest::arrowsChangeTheType() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QLineEdit* field = controls().Edit2;
    QComboBox* list = controls().ComboBox5;
    QTest::keyClicks(field, QStringLiteral("15"));
    field->setCursorPosition(1);
    // Down to the last type and no further, up to the first and no further.
    for (const auto& [key, type] :
         {std::pair{Qt::Key_Down, XX}, {Qt::Key_Down, XX}, {Qt::Key_Up, Ex}, {Qt::Key_Up, Ex}}) {
        QTest::keyClick(field, key, modifiers);
        QCOMPARE(list->currentText(), type);
        QVERIFY(field->hasFocus());
    }
    // The field's text and cursor are untouched.
    QCOMPARE(field->text(), QStringLiteral("15"));
    QCOMPARE(field->cursorPosition(), 1);
}

void TypeListKeysTest::keyOpensTheList_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("F4") << int(Qt::Key_F4) << Qt::KeyboardModifiers(Qt::NoModifier);
}

void TypeListKeysTest::keyOpensTheList() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QComboBox* list = controls().ComboBox5;
    QTest::keyClick(controls().Edit2, Qt::Key(key), modifiers);
    QAbstractItemView* view = list->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(!view->window()->isVisible());
    QCOMPARE(list->currentText(), XX);
    QTRY_VERIFY(controls().Edit2->hasFocus());
}

void TypeListKeysTest::keyboardOnlyAddsTheChosenType() {
    QLineEdit* field = controls().Edit2;
    QTest::keyClicks(field, QStringLiteral("100"));
    QTest::keyClick(field, Qt::Key_Down);
    // Tab still goes from the length straight to "Добавить".
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(controls().Button2->hasFocus());
    QTest::keyClick(controls().Button2, Qt::Key_Space);
    QCOMPARE(segmentRows(controls()), 1);
    QCOMPARE(controls().StringGrid1->cell(1, 1), QStringLiteral("100"));
    QCOMPARE(controls().StringGrid1->cell(2, 1), XX);
}

void TypeListKeysTest::tooltipTellsTheKeys() {
    const QString tip = controls().ComboBox5->toolTip();
    for (const QString& key :
         {QStringLiteral("Alt"), QStringLiteral("F4"), QStringLiteral("стрелки вверх и вниз")}) {
        QVERIFY2(tip.contains(key), qPrintable(tip));
    }
}

UI_TEST_MAIN(TypeListKeysTest)
#include "tst_type_list_keys.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The answer taken out of the window: both result lines selected with the mouse or
// the keyboard and copied with Ctrl+C or their context menu, exactly as shown.

#include "app/toolkit_translations.h"
#include "context_menu.h"
#include "ui_test_main.h"
#include "window_driver.h"
#include "window_test.h"
#include "window_texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

class ResultCopyTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { translations_ = std::make_unique<ui::ToolkitTranslations>(); }
    void init();

    void copyKeyCopiesTheWholeAnswer_data();
    void copyKeyCopiesTheWholeAnswer();
    void keyboardSelectionIsCopiedAsShown();
    void mouseSelectionIsCopied();
    void contextMenuCopiesAndListsTheLinesOwnActions_data();
    void contextMenuCopiesAndListsTheLinesOwnActions();
    void tabOrderHasNoResultLine();

private:
    // Shows an answer on the page and returns its line.
    QLabel* answer(int page);
    std::unique_ptr<ui::ToolkitTranslations> translations_;
};

void ResultCopyTest::init() {
    WindowTest::init();
    QApplication::clipboard()->clear();
}

QLabel* ResultCopyTest::answer(int page) {
    controls().TabSheet->setCurrentIndex(page);
    if (page == 0) {
        // One Ex sensor at 10 ohm/km: 6 500,00 m, groups parted by a no-break space.
        driver::pick(controls().ComboBox1, "1");
        driver::click(controls().Button1);
        [&] { QCOMPARE(controls().Label7->text(), lengthLine("6 500,00")); }();
        return controls().Label7;
    }
    driver::repaste(controls().Edit2, "1000");
    for (int i = 0; i < 3; ++i) {
        driver::click(controls().Button2);
    }
    driver::click(controls().Button4);
    [&] { QCOMPARE(controls().Label12->text(), NotAcceptable); }();
    return controls().Label12;
}

void ResultCopyTest::copyKeyCopiesTheWholeAnswer_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("Вариант1") << 0;
    QTest::newRow("Вриант2") << 1;
}

void ResultCopyTest::copyKeyCopiesTheWholeAnswer() {
    QFETCH(int, page);
    QLabel* line = answer(page);
    // A click puts the focus in the line; with nothing selected Ctrl+C takes it all.
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(2, line->height() / 2));
    QTRY_COMPARE(QApplication::focusWidget(), line);
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), line->text());
}

void ResultCopyTest::keyboardSelectionIsCopiedAsShown() {
    QLabel* line = answer(0);
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(2, line->height() / 2));
    QTRY_COMPARE(QApplication::focusWidget(), line);
    // The figure and its unit, selected from the end with Shift+Left.
    QTest::keyClick(line, Qt::Key_End);
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(line, Qt::Key_Left, Qt::ShiftModifier);
    }
    QCOMPARE(line->selectedText(), QStringLiteral("6\u00a0500,00 м"));
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("6\u00a0500,00 м"));

    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), lengthLine("6 500,00"));
}

void ResultCopyTest::mouseSelectionIsCopied() {
    QLabel* line = answer(1);
    const int y = line->height() / 2;
    QTest::mousePress(line, Qt::LeftButton, {}, QPoint(1, y));
    QTest::mouseMove(line, QPoint(line->width() / 2, y));
    QTest::mouseMove(line, QPoint(line->width() - 1, y));
    QTest::mouseRelease(line, Qt::LeftButton, {}, QPoint(line->width() - 1, y));
    QCOMPARE(line->selectedText(), line->text());
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), NotAcceptable);
}

void ResultCopyTest::contextMenuCopiesAndListsTheLinesOwnActions_data() {
    copyKeyCopiesTheWholeAnswer_data();
}

void ResultCopyTest::contextMenuCopiesAndListsTheLinesOwnActions() {
    QFETCH(int, page);
    QLabel* line = answer(page);
    // A command on the answer is an action of the line, listed after Qt's own items.
    auto* own = new QAction(QStringLiteral("Своё действие"), line);
    line->addAction(own);
    const ContextMenu menu =
        chooseFromContextMenu(line, QPoint(5, line->height() / 2), QStringLiteral("Копировать"));
    // The line's own first: saving the calculation report, choosing the conductor.
    QCOMPARE(menu.items,
             QStringList({QStringLiteral("Копировать"), QString(), QStringLiteral("Выделить всё"),
                          QString(), QStringLiteral("Сохранить расчёт (PDF)…"),
                          QStringLiteral("Подбор сечения…"), QStringLiteral("Своё действие")}));
    QVERIFY(menu.chosen);
    QCOMPARE(QApplication::clipboard()->text(), line->text());

    const ContextMenu selectAll =
        chooseFromContextMenu(line, QPoint(5, line->height() / 2), QStringLiteral("Выделить всё"));
    QVERIFY(selectAll.chosen);
    QCOMPARE(line->selectedText(), line->text());
}

// The lines take the focus from a click, not from Tab: the page's Tab order stays.
void ResultCopyTest::tabOrderHasNoResultLine() {
    for (QLabel* line : {controls().Label7, controls().Label12}) {
        QCOMPARE(line->focusPolicy(), Qt::ClickFocus);
        QVERIFY(line->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
        QVERIFY(line->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    }
}

UI_TEST_MAIN(ResultCopyTest)
#include "tst_result_copy.moc"

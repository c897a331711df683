// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// On a screen too small for the designed window (run on offscreen screens of 1024 x 768
// and 1366 x 768) the window lies within the screen's available area and its fixed
// layout scrolls, with one scroll bar where one direction is short; where a screen has
// room, nothing changes.

#include "ui/main_window.h"
#include "ui/widgets/screen_fit.h"
#include "ui_test_main.h"
#include "window_fixture.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

// Checks how the main window copes with a screen that is too low for its design, first as plain
// rectangle arithmetic and then on the real window. The two frame tests feed data rows to
// ui::fitFrameToArea and compare rectangles, so their results don't depend on the screen in use.
// The remaining tests read the live window, its scroll area and its controls through the shared
// fixture. Qt Test runs init() and cleanup() around each test function and each data row, so a
// window resized, scrolled or switched to another page by one test is not passed on to the next.
class ScreenFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void frameFitsArea_data();
    void frameFitsArea();
    void frameGrowsByOneBar_data();
    void frameGrowsByOneBar();

    void init() { fixture_.open(); }
    void cleanup() { fixture_.close(); }

    void windowLiesWithinTheScreen();
    void layoutScrollsInsteadOfMoving();
    void onlyOneScrollBarShows();
    void tabBringsEveryControlIntoView_data();
    void tabBringsEveryControlIntoView();
    void scrollAreaIsNoTabStop();

private:
    ui::TForm1& form() { return fixture_.window(); }
    const FormControls& controls() { return fixture_.controls(); }
    QScrollArea* scrollArea() { return form().findChild<QScrollArea*>("ClientScrollArea"); }
    // Taken from the size hint, so the thickness follows the current style and is known even while
    // the bar is hidden.
    int verticalBarWidth() { return scrollArea()->verticalScrollBar()->sizeHint().width(); }
    WindowFixture fixture_;
};

void ScreenFitTest::frameFitsArea_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("fitted");

    // The designed frame: 945 x 854 at 308,116.
    QTest::newRow("room for it") << QRect(0, 0, 1280, 1024) << QRect(308, 116, 945, 854);
    // The limit case: 308 + 945 = 1253 and 116 + 854 = 970, so the frame touches the area's right
    // and bottom edges and still stays put.
    QTest::newRow("exactly room") << QRect(0, 0, 1253, 970) << QRect(308, 116, 945, 854);
    // The directions are fitted separately: 854 exceeds 768, so the height is cut and the top goes
    // to 0, while 308 + 945 = 1253 fits in 1366 and the left edge stays.
    QTest::newRow("1366x768: cut in height only")
        << QRect(0, 0, 1366, 768) << QRect(308, 0, 945, 768);
    QTest::newRow("1366x768 with a panel at the top")
        << QRect(0, 32, 1366, 736) << QRect(308, 32, 945, 736);
    // The width fits but not at 308, so the frame moves before anything is cut: 1024 - 945 = 79.
    QTest::newRow("1024x768: moved left, cut in height")
        << QRect(0, 0, 1024, 768) << QRect(79, 0, 945, 768);
    QTest::newRow("narrower than the frame") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
    QTest::newRow("a panel on the left of a small screen")
        << QRect(48, 0, 976, 768) << QRect(79, 0, 945, 768);
    QTest::newRow("a second screen to the right")
        << QRect(1280, 0, 1024, 768) << QRect(1280, 0, 945, 768);
    // The area ends at 0 in both directions, so the frame's far edges land there: 0 - 945 = -945
    // and 0 - 854 = -854.
    QTest::newRow("an area away from the position: moved in only as far as it must")
        << QRect(-1280, -1024, 1280, 1024) << QRect(-945, -854, 945, 854);
}

void ScreenFitTest::frameFitsArea() {
    QFETCH(QRect, area);
    QFETCH(QRect, fitted);
    QCOMPARE(ui::fitFrameToArea(QRect(308, 116, 945, 854), area), fitted);
}

void ScreenFitTest::frameGrowsByOneBar_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("fitted");

    // The designed frame: 945 x 854 at 308,116; bars 16 pixels thick.
    // clang-format off
    QTest::newRow("room for it: as designed") << QRect(0, 0, 1280, 1024) << QRect(308, 116, 945, 854);
    // A cut height brings a vertical bar that would take 16 pixels of the width, so the frame
    // grows to 945 + 16 = 961.
    QTest::newRow("1366x768: cut in height, wider by the bar") << QRect(0, 0, 1366, 768) << QRect(308, 0, 961, 768);
    QTest::newRow("1366x768 with a panel at the top") << QRect(0, 32, 1366, 736) << QRect(308, 32, 961, 736);
    QTest::newRow("1024x768: wider by the bar, moved left for it") << QRect(0, 0, 1024, 768) << QRect(63, 0, 961, 768);
    QTest::newRow("exactly room for the bar") << QRect(0, 0, 961, 768) << QRect(0, 0, 961, 768);
    // The bar needs 961 but the area has 950. The width stays at 945 rather than growing partway,
    // and the left edge is 950 - 945 = 5.
    QTest::newRow("no room for the whole bar: as cut") << QRect(0, 0, 950, 768) << QRect(5, 0, 945, 768);
    // The same rule turned round: the cut width adds a horizontal bar, 854 + 16 = 870, and 116 +
    // 870 = 986 still fits in 1080.
    QTest::newRow("cut in width, taller by the bar") << QRect(0, 0, 900, 1080) << QRect(0, 116, 900, 870);
    QTest::newRow("cut in width, no room below") << QRect(0, 0, 900, 860) << QRect(0, 6, 900, 854);
    // With both directions cut there is no spare room to grow into, so the frame is just the area.
    QTest::newRow("cut both ways: as cut") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
    // clang-format on
}

void ScreenFitTest::frameGrowsByOneBar() {
    QFETCH(QRect, area);
    QFETCH(QRect, fitted);
    QCOMPARE(ui::fitFrameToArea(QRect(308, 116, 945, 854), area, QSize(16, 16)), fitted);
}

void ScreenFitTest::windowLiesWithinTheScreen() {
    const QRect area = form().screen()->availableGeometry();
    // A precondition on the screen: the expectations below hold only where the 817 pixel layout is
    // too high and its 929 pixels fit beside a bar.
    QVERIFY2(area.height() < 817 && area.width() >= 929 + verticalBarWidth(),
             "the test runs on a screen short in height only");
    QTRY_VERIFY2(area.contains(form().frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(form().frameGeometry().x())
                                .arg(form().frameGeometry().y())
                                .arg(form().frameGeometry().width())
                                .arg(form().frameGeometry().height())));
    // Cut to the area, not smaller: the height is the area's, the width the design's and
    // the vertical bar's, at the designed place where the screen has room for both.
    QCOMPARE(form().frameGeometry().height(), area.height());
    // width() leaves out the window frame, unlike frameGeometry(), so it is compared with the
    // layout's 929 and not with the framed 945.
    QCOMPARE(form().width(), 929 + verticalBarWidth());
    // QRect::right() is left + width - 1, hence the + 1: an area 1366 wide from 0 has right() 1365
    // and room up to 1366.
    if (308 + form().frameGeometry().width() <= area.right() + 1) {
        QCOMPARE(form().frameGeometry().left(), 308);
    } else {
        QCOMPARE(form().frameGeometry().right(), area.right());
    }
}

void ScreenFitTest::onlyOneScrollBarShows() {
    // The page scrolls up and down; its whole width is in view beside the bar.
    QScrollArea* area = scrollArea();
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    // The window's extra width is exactly what the bar takes, which leaves the layout its full 929
    // and no reason for a horizontal bar.
    QCOMPARE(area->viewport()->width(), 929);
}

void ScreenFitTest::layoutScrollsInsteadOfMoving() {
    QScrollArea* area = scrollArea();
    QVERIFY(area != nullptr);
    QVERIFY(area->verticalScrollBar()->isVisible());
    QCOMPARE(area->widget()->size(), QSize(929, 817));
    QCOMPARE(controls().TabSheet->geometry(), QRect(8, 8, 921, 801));
    QCOMPARE(controls().Button4->geometry(), QRect(384, 544, 97, 33));

    // Made as large as the design, the window shows no scroll bars.
    form().resize(929, 817);
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QCOMPARE(area->widget()->pos(), QPoint(0, 0));
    // Larger still, the layout stays where it is.
    form().resize(1000, 900);
    // Lets pending events run first. The values below are the same as before the resize, so a
    // retrying comparison would pass at once without waiting for a late layout change.
    QTest::qWait(0);
    QCOMPARE(area->widget()->geometry(), QRect(0, 0, 929, 817));
    QCOMPARE(controls().TabSheet->geometry(), QRect(8, 8, 921, 801));
}

void ScreenFitTest::tabBringsEveryControlIntoView_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("stops");

    // The last column is the number of Tab presses made after the first control has the focus.
    QTest::newRow("Вариант1") << 0 << "ComboBox1" << 3;
    QTest::newRow("Вриант2") << 1 << "Edit2" << 5;
}

void ScreenFitTest::tabBringsEveryControlIntoView() {
    QFETCH(int, page);
    QFETCH(QString, first);
    QFETCH(int, stops);
    controls().TabSheet->setCurrentIndex(page);
    auto* start = form().findChild<QWidget*>(first);
    start->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), start);
    QWidget* viewport = scrollArea()->viewport();
    for (int stop = 0; stop < stops; ++stop) {
        // Sent to whichever control has the focus now, so each press continues from where the last
        // one landed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        // In viewport coordinates a control scrolled out of sight lies outside the viewport's own
        // rectangle. The test wants the whole control inside, not just a part of it.
        const QRect shown(focused->mapTo(viewport, QPoint(0, 0)), focused->size());
        QVERIFY2(viewport->rect().contains(shown), qPrintable(focused->objectName()));
    }
}

void ScreenFitTest::scrollAreaIsNoTabStop() {
    controls().Button1->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), controls().Button1);
    // A scroll area that accepted Tab would take the focus at some step of the walk, so it is
    // checked after each press and not only at the end.
    for (int stop = 0; stop < 8; ++stop) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != scrollArea());
    }
}

UI_TEST_MAIN(ScreenFitTest)
#include "tst_screen_fit.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// On a screen of a higher density (run with QT_SCALE_FACTOR 2, and the fractional 1.25
// and 1.5 of laptops, on screens too small for the window) the window keeps its logical
// layout, draws its pictures at the screen's resolution, cuts no text, and brings a new
// answer into view in its scrolling page.

#include "ui/widgets/string_grid.h"
#include "ui/widgets/wiring_picture_view.h"
#include "ui/wiring_pictures.h"
#include "ui_test_main.h"
#include "window_driver.h"
#include "window_test.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

// Checks the window at the density given by QT_SCALE_FACTOR, working in logical pixels except
// where picture sizes are compared. The layout test pins fixed geometry, the picture test compares
// grabbed views with fresh drawings, and the text test measures strings against their widgets. The
// last test scrolls to a button, clicks it and expects the result line to be wholly visible. That
// one needs a screen too small to show both at once, and fails with a message where the screen is
// larger.
class HighDpiTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:

    void layoutStaysLogical();
    void picturesAreDrawnAtDeviceResolution();
    void noTextIsCut();
    void newAnswerComesIntoView_data();
    void newAnswerComesIntoView();

private:
    // The density the test was started for, not the one the window reports.
    static qreal scale() { return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(); }
};

void HighDpiTest::layoutStaysLogical() {
    // An unset or unreadable variable converts to 0, so a run without the scale factor stops here.
    QVERIFY2(scale() > 1.0, "QT_SCALE_FACTOR above 1 is the test's precondition");
    QCOMPARE(form().devicePixelRatioF(), scale());
    // These are logical pixels, so the same numbers hold at 1.25, 1.5 and 2.
    QCOMPARE(controls().TabSheet->geometry(), QRect(8, 8, 921, 801));
    QCOMPARE(controls().Button1->geometry(), QRect(448, 480, 121, 41));
    QCOMPARE(controls().StringGrid1->size(), QSize(240, 108));
    QCOMPARE(controls().StringGrid1->columnWidth(2), 125);
}

void HighDpiTest::picturesAreDrawnAtDeviceResolution() {
    using Drawing = QImage (*)(qreal);
    const std::pair<ui::WiringPictureView*, Drawing> pictures[] = {
        {controls().Image2, &ui::drawLumpedGroupPicture},
        {controls().Image3, &ui::drawChainPicture},
    };
    for (const auto& [picture, draw] : pictures) {
        // Each picture is grabbed with its own page in front.
        controls().TabSheet->setCurrentWidget(picture->parentWidget());
        const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // toSize() rounds to the nearest pixel: at 2 this is 1090 by 434, at 1.25 the exact 681.25
        // by 271.25 becomes 681 by 271.
        const QSize device = (QSizeF(545, 217) * scale()).toSize();
        QCOMPARE(shown.devicePixelRatio(), scale());
        QCOMPARE(shown.size(), device);
        // Drawn anew at the density, not the 1x drawing blown up.
        const QImage sharp = draw(scale());
        QCOMPARE(sharp.format(), QImage::Format_Mono);
        // The drawing is cut to the view's device size from its top left corner, and the one-bit
        // image is converted because images of different formats do not compare equal.
        QCOMPARE(shown,
                 sharp.copy(QRect(QPoint(0, 0), device)).convertToFormat(QImage::Format_RGB32));
        // Scaled to exactly the size of the sharp drawing, since images of unequal size always
        // differ and the check below would then prove nothing. Fast transformation only repeats
        // pixels, as a plain enlargement would.
        const QImage blownUp =
            draw(1.0)
                .scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .convertToFormat(QImage::Format_RGB32);
        QVERIFY(sharp.convertToFormat(QImage::Format_RGB32) != blownUp);
    }
}

void HighDpiTest::noTextIsCut() {
    // findChildren() searches the whole window, so buttons and labels on the page behind are
    // measured as well.
    for (QPushButton* button : form().findChildren<QPushButton*>()) {
        const int text = QFontMetrics(button->font()).horizontalAdvance(button->text());
        // At least 8 logical pixels must remain beside the caption; a caption 100 wide needs a
        // button of 108.
        QVERIFY2(text + 8 <= button->width(), qPrintable(button->objectName()));
    }
    for (QLabel* label : form().findChildren<QLabel*>()) {
        const QSize text = QFontMetrics(label->font()).size(Qt::TextSingleLine, label->text());
        QVERIFY2(label->width() >= text.width() && label->height() >= text.height(),
                 qPrintable(label->objectName()));
    }
    QComboBox* list = controls().ComboBox5;
    const QFontMetricsF metrics(list->font());
    // Only the first entry is measured, with 24 pixels of the list's width set aside.
    QVERIFY(metrics.horizontalAdvance(list->itemText(0)) <= list->width() - 24);
}

void HighDpiTest::newAnswerComesIntoView_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("Вариант1") << 0;
    QTest::newRow("Вриант2") << 1;
}

void HighDpiTest::newAnswerComesIntoView() {
    QFETCH(int, page);
    QPushButton* button = page == 0 ? controls().Button1 : controls().Button4;
    QLabel* line = page == 0 ? controls().Label7 : controls().Label12;
    controls().TabSheet->setCurrentIndex(page);
    // Each page needs its input before its button can give an answer: a choice in ComboBox1 on the
    // first, one segment on the second.
    if (page == 0) {
        driver::pick(controls().ComboBox1, QStringLiteral("1"));
    } else {
        driver::retype(controls().Edit2, QStringLiteral("100"));
        driver::click(controls().Button2);
    }
    auto* area = form().findChild<QScrollArea*>(QStringLiteral("ClientScrollArea"));
    QWidget* viewport = area->viewport();
    // True only when the whole widget lies inside the viewport. The position is mapped anew at
    // each call, so the same check serves before and after the page scrolls.
    const auto inView = [viewport](QWidget* widget) {
        return viewport->rect().contains(
            QRect(widget->mapTo(viewport, QPoint(0, 0)), widget->size()));
    };
    // The page scrolled just far enough to show the button, as the user reaches it.
    area->ensureWidgetVisible(button, 0, 0);
    QVERIFY2(inView(button), "the button is out of view");
    // Measured from the font's height rather than the label's, so it is the bottom of the first
    // text line that must lie below the view. If it were already visible, the final check would
    // pass without any scrolling.
    const int lineBottom = line->mapTo(viewport, QPoint(0, 0)).y() + line->fontMetrics().height();
    QVERIFY2(lineBottom > viewport->height(), "the screen shows the result line without "
                                              "scrolling; the test needs one too small for that");

    driver::click(button);
    // Makes sure there is an answer to look for, since an empty label could be in view as well.
    QVERIFY(line->text().size() > 1);
    // Checked straight after the click with no wait, so the page must have scrolled by the time
    // driver::click() returns.
    QVERIFY2(inView(line), qPrintable(QStringLiteral("the answer stands at %1,%2 of a view %3x%4")
                                          .arg(line->mapTo(viewport, QPoint(0, 0)).x())
                                          .arg(line->mapTo(viewport, QPoint(0, 0)).y())
                                          .arg(viewport->width())
                                          .arg(viewport->height())));
}

UI_TEST_MAIN(HighDpiTest)
#include "tst_high_dpi.moc"

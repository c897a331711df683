// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// Text set narrower only where it must be, and nothing else changed.

#include "ui/widgets/condensed_font.h"
#include "ui_test_main.h"

#include <QFontMetricsF>
#include <QTest>

#include <limits>

// Checks that ui::condensedToFit returns the font unchanged when the text is empty or already
// fits, and otherwise narrows its stretch, stopping at 75. Each _data slot supplies the rows that
// QtTest feeds to the slot of the same name. Both tests start from the same tableFont().
class CondensedFontTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leavesTheFontAloneWhenNothingNeedsRoom_data();
    void leavesTheFontAloneWhenNothingNeedsRoom();
    void condensesWhatDoesNotFit_data();
    void condensesWhatDoesNotFit();
};

namespace {

QFont tableFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    // A size in pixels, unlike one in points, does not vary with the screen's DPI.
    font.setPixelSize(13);
    return font;
}

} // namespace

void CondensedFontTest::leavesTheFontAloneWhenNothingNeedsRoom_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("width");

    QTest::newRow("empty text, no room") << QString() << -1.0;
    QTest::newRow("empty text, zero width") << QString() << 0.0;
    // NaN fails every ordering comparison, yet empty text must still keep its font.
    QTest::newRow("empty text, NaN width") << QString() << std::numeric_limits<qreal>::quiet_NaN();
    QTest::newRow("fits") << QStringLiteral("12") << 200.0;
}

void CondensedFontTest::leavesTheFontAloneWhenNothingNeedsRoom() {
    QFETCH(QString, text);
    QFETCH(qreal, width);
    const QFont font = tableFont();
    QCOMPARE(ui::condensedToFit(font, text, width), font);
}

void CondensedFontTest::condensesWhatDoesNotFit_data() {
    QTest::addColumn<qreal>("share"); // of the text's natural width
    QTest::addColumn<bool>("fits");

    QTest::newRow("a little too wide") << 0.9 << true;
    // A share of 0.3 would need a stretch near 30, below the floor of 75, so the text still
    // overflows.
    QTest::newRow("far too wide: the narrowest letters") << 0.3 << false;
    QTest::newRow("no room: the narrowest letters") << -1.0 << false;
    QTest::newRow("NaN width: the narrowest letters")
        << std::numeric_limits<qreal>::quiet_NaN() << false;
}

void CondensedFontTest::condensesWhatDoesNotFit() {
    QFETCH(qreal, share);
    QFETCH(bool, fits);
    const QFont font = tableFont();
    const QString text = QStringLiteral("100");
    const qreal width = share * QFontMetricsF(font).horizontalAdvance(text);
    const QFont condensed = ui::condensedToFit(font, text, width);
    // A QFont with no stretch set reports 0, so the lower bound also catches a font returned
    // unchanged.
    QVERIFY(condensed.stretch() >= 75 && condensed.stretch() < 100);
    // With a NaN width this comparison is false, matching the row's expected value.
    QCOMPARE(QFontMetricsF(condensed).horizontalAdvance(text) <= width, fits);
    if (!fits) {
        QCOMPARE(condensed.stretch(), 75);
    }
}

UI_TEST_MAIN(CondensedFontTest)
#include "tst_condensed_font.moc"

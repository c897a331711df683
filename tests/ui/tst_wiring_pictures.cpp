// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The two wiring drawings as the user reads them, checked by their geometry on the
// drawn one-bit image rather than against a stored copy.

#include "ui/fonts/fonts.h"
#include "ui/wiring_pictures.h"
#include "ui_test_main.h"

#include <QPainter>
#include <QTest>

#include <algorithm>

namespace {

struct Ink {
    explicit Ink(const QImage& image) : image_(image.convertToFormat(QImage::Format_RGB32)) {}
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width() && y < height() &&
               image_.pixel(x, y) == qRgb(0, 0, 0);
    }

private:
    QImage image_;
};

// The longest horizontal run of pixels that are black three rows deep: the cable.
struct Run {
    int y = 0;
    int left = 0;
    int right = -1;
};

Run thickestLongestLine(const Ink& ink) {
    Run best;
    for (int y = 1; y + 1 < ink.height(); ++y) {
        int start = -1;
        for (int x = 0; x <= ink.width(); ++x) {
            const bool thick = ink.at(x, y - 1) && ink.at(x, y) && ink.at(x, y + 1);
            if (thick && start < 0) {
                start = x;
            } else if (!thick && start >= 0) {
                if (x - 1 - start > best.right - best.left) {
                    best = {y, start, x - 1};
                }
                start = -1;
            }
        }
    }
    return best;
}

// Letters as the eye separates them: pixels joined by a side or a corner, in the
// area above y, left to right.
QList<QRect> glyphsAbove(const Ink& ink, int left, int bottom) {
    QList<QRect> glyphs;
    std::vector<bool> seen(size_t(ink.width() * ink.height()), false);
    for (int x = left; x < ink.width(); ++x) {
        for (int y = 0; y < bottom; ++y) {
            if (!ink.at(x, y) || seen[size_t(y * ink.width() + x)]) {
                continue;
            }
            QRect box(x, y, 1, 1);
            QList<QPoint> todo{{x, y}};
            seen[size_t(y * ink.width() + x)] = true;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                box = box.united(QRect(p, QSize(1, 1)));
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = p.x() + dx;
                        const int ny = p.y() + dy;
                        if (nx >= left && ny < bottom && ink.at(nx, ny) &&
                            !seen[size_t(ny * ink.width() + nx)]) {
                            seen[size_t(ny * ink.width() + nx)] = true;
                            todo.append({nx, ny});
                        }
                    }
                }
            }
            glyphs << box;
        }
    }
    std::sort(glyphs.begin(), glyphs.end(),
              [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    return glyphs;
}

// The chain picture's labels, letter by letter from left to right: what stands above
// the circles on the cable, right of the power unit, where the first segment starts.
QList<QRect> chainLabelGlyphs(const Ink& ink, qreal ratio) {
    const Run segment = thickestLongestLine(ink);
    const auto cableAt = [&](int x) {
        for (int dx = 0; dx < 10; ++dx) {
            if (!(ink.at(x + dx, segment.y - 1) && ink.at(x + dx, segment.y + 1))) {
                return false;
            }
        }
        return true;
    };
    int unitRight = 0;
    while (!cableAt(unitRight)) {
        ++unitRight;
    }
    const int circleTop = segment.y - int(14 * ratio);
    return glyphsAbove(ink, unitRight + int(4 * ratio), circleTop);
}

// One character alone as the labels' font draws it at this density, cut to its ink.
QImage referenceGlyph(QChar character, qreal ratio) {
    QImage canvas((QSizeF(64, 64) * ratio).toSize(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.scale(ratio, ratio);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        QFont font = ui::baseFont();
        font.setPixelSize(ui::controlFont().pixelSize());
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(16, 40), QString(character));
    }
    const Ink ink(canvas);
    QRect box;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (ink.at(x, y)) {
                box = box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return canvas.copy(box);
}

// The text of the labels, each letter read as the candidate whose drawing it matches.
QString readLabels(const Ink& ink, const QList<QRect>& glyphs, qreal ratio,
                   const QString& alphabet) {
    QString text;
    for (const QRect& glyph : glyphs) {
        QChar best = u'?';
        int fewestWrong = glyph.width() * glyph.height() / 10 + 1;
        for (const QChar candidate : alphabet) {
            const Ink reference(referenceGlyph(candidate, ratio));
            if (reference.width() != glyph.width() || reference.height() != glyph.height()) {
                continue;
            }
            int wrong = 0;
            for (int y = 0; y < glyph.height(); ++y) {
                for (int x = 0; x < glyph.width(); ++x) {
                    wrong += ink.at(glyph.left() + x, glyph.top() + y) != reference.at(x, y);
                }
            }
            if (wrong < fewestWrong) {
                fewestWrong = wrong;
                best = candidate;
            }
        }
        text += best;
    }
    return text;
}

} // namespace

class WiringPicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void densities_data();
    void fanPointStandsAtTwoThirds_data() { densities_data(); }
    void fanPointStandsAtTwoThirds();
    void chainLabelsReadAsLatin_data() { densities_data(); }
    void chainLabelsReadAsLatin();
    void chainIsNumberedFromThePowerUnit_data() { densities_data(); }
    void chainIsNumberedFromThePowerUnit();
};

void WiringPicturesTest::densities_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("96 dpi") << qreal(1);
    QTest::newRow("twice as dense") << qreal(2);
}

void WiringPicturesTest::fanPointStandsAtTwoThirds() {
    QFETCH(qreal, ratio);
    const Ink ink(ui::drawLumpedGroupPicture(ratio));
    const Run cable = thickestLongestLine(ink);
    const double at = double(cable.right + 1) / ink.width();
    QVERIFY2(at >= 0.62 && at <= 0.70, qPrintable(QStringLiteral("the cable ends at %1").arg(at)));
    // From the power unit, at the left.
    QVERIFY(cable.left < ink.width() / 4);
}

void WiringPicturesTest::chainLabelsReadAsLatin() {
    QFETCH(qreal, ratio);
    const Ink ink(ui::drawChainPicture(ratio));
    const QList<QRect> glyphs = chainLabelGlyphs(ink, ratio);
    // "L1", "C1", "L2", "C2", "Cn-1", "Ln", "Cn": every letter stands on its own.
    QCOMPARE(glyphs.size(), 16);
    for (const int n : {9, 13, 15}) {
        // A Latin "n" rises from its stem in an arch; a Cyrillic "п" is a flat bar
        // across its top. The top row of the n's box is not filled edge to edge.
        const QRect box = glyphs.at(n);
        int filled = 0;
        for (int x = box.left(); x <= box.right(); ++x) {
            filled += ink.at(x, box.top());
        }
        QVERIFY2(filled < box.width(), qPrintable(QStringLiteral("letter %1 reads as п").arg(n)));
    }
}

void WiringPicturesTest::chainIsNumberedFromThePowerUnit() {
    // Row 1 of the segment table is the segment at the power unit, on the left; the
    // picture counts the same way, so that a user who follows it enters the chain in
    // the order the check reads it.
    QFETCH(qreal, ratio);
    const Ink ink(ui::drawChainPicture(ratio));
    const QList<QRect> glyphs = chainLabelGlyphs(ink, ratio);
    QCOMPARE(readLabels(ink, glyphs, ratio, QStringLiteral("LC12n-")),
             QStringLiteral("L1C1L2C2Cn-1LnCn"));
}

UI_TEST_MAIN(WiringPicturesTest)
#include "tst_wiring_pictures.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The icon the window shows is the one the package installs for the desktop's menus:
// the program holds its pixels, the package holds the PNG, and they must not part.

#include "app/window_icon.h"
#include "ui_test_main.h"

#include <QColorSpace>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QTest>

namespace {

// The palette and rows the program should hold, written as its source spells them.
void printPixelsOf(const QImage& image) {
    QList<QRgb> palette;
    QString rows;
    for (int y = 0; y < image.height(); ++y) {
        rows += u'"';
        for (int x = 0; x < image.width(); ++x) {
            if (!palette.contains(image.pixel(x, y))) {
                palette << image.pixel(x, y);
            }
            rows += QChar(static_cast<char16_t>(u'a' + palette.indexOf(image.pixel(x, y))));
        }
        rows += QStringLiteral("\",\n");
    }
    QString colours;
    for (const QRgb colour : palette) {
        colours += QStringLiteral("0x%1, ").arg(colour, 8, 16, QChar(u'0'));
    }
    qInfo().noquote() << "palette:" << colours << "\nrows:\n" << rows;
}

// The pixels alone: the file also names the colour space its pixels are in, which no
// drawing of the icon consults.
QImage pixelsOf(const QIcon& icon, QSize size) {
    QImage image = icon.pixmap(size).toImage();
    image.setColorSpace(QColorSpace());
    return image;
}

} // namespace

class WindowIconTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void isThePackagedIconPixelForPixel() {
        const QImage file =
            QImage(QStringLiteral(PACKAGED_ICON)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!file.isNull(), "the packaged icon cannot be read");
        // Compared as the desktop gets them: a pixmap holds premultiplied pixels.
        const QImage packaged = file.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage held = ui::windowIcon()
                                .pixmap(packaged.size())
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(held.size(), packaged.size());
        for (int y = 0; y < packaged.height(); ++y) {
            for (int x = 0; x < packaged.width(); ++x) {
                if (held.pixel(x, y) != packaged.pixel(x, y)) {
                    printPixelsOf(file);
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is #%3, the PNG's #%4; "
                                                    "ui/window_icon.cpp takes the pixels above")
                                         .arg(x)
                                         .arg(y)
                                         .arg(held.pixel(x, y), 8, 16, QChar(u'0'))
                                         .arg(packaged.pixel(x, y), 8, 16, QChar(u'0'))));
                }
            }
        }
    }

    // What the window hands the desktop, against an icon read from the PNG file, in
    // every size the desktop may ask for.
    void givesTheDesktopWhatTheFileWould() {
        const QIcon fromFile(QStringLiteral(PACKAGED_ICON));
        const QIcon icon = ui::windowIcon();
        QCOMPARE(icon.availableSizes(), fromFile.availableSizes());
        for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}) {
            QCOMPARE(pixelsOf(icon, size), pixelsOf(fromFile, size));
        }
    }
};

UI_TEST_MAIN(WindowIconTest)
#include "tst_window_icon.moc"

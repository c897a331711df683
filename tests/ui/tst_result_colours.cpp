// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The colours of the answers as the user sees them, read back from the window's
// pixels: the red of a broken limit survives a user's style sheet, and both answers
// stay readable on a dark desktop.

#include "ui_test_main.h"
#include "window_driver.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <map>

namespace {

// The dark palette such desktops give Qt programs.
QPalette darkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

double luminance(QRgb rgb) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What the label shows on screen: the commonest colour is its background, the
// pixel that stands out most from it the colour of the letters' stems.
struct Seen {
    QRgb background = 0;
    QRgb text = 0;
};

Seen look(QWidget* window, QLabel* label) {
    const QImage image =
        window->grab(QRect(label->mapTo(window, QPoint(0, 0)), label->size())).toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y) | 0xff000000u];
        }
    }
    Seen seen;
    int most = 0;
    for (const auto& [rgb, count] : counts) {
        if (count > most) {
            most = count;
            seen.background = rgb;
        }
    }
    double best = 0;
    for (const auto& [rgb, count] : counts) {
        if (contrast(rgb, seen.background) > best) {
            best = contrast(rgb, seen.background);
            seen.text = rgb;
        }
    }
    return seen;
}

bool readsAsRed(QRgb rgb) {
    const QColor colour(rgb);
    const int hue = colour.hsvHue();
    return (hue <= 15 || hue >= 345) && colour.hsvSaturationF() >= 0.4;
}

bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 &&
           std::abs(qBlue(a) - qBlue(b)) <= 8;
}

} // namespace

class ResultColoursTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void answersAsSeen_data();
    void answersAsSeen();
    void themeChangeWhileRunning_data();
    void themeChangeWhileRunning();

private:
    ui::TForm1& form() { return fixture_.window(); }
    const FormControls& controls() { return fixture_.controls(); }
    WindowFixture fixture_;
    QString styleName_;
    QPalette palette_;
};

void ResultColoursTest::initTestCase() {
    styleName_ = QApplication::style()->name();
    palette_ = QApplication::palette();
}

void ResultColoursTest::cleanup() {
    fixture_.close();
    qApp->setStyleSheet(QString());
    QApplication::setStyle(QStyleFactory::create(styleName_));
    QApplication::setPalette(palette_);
}

void ResultColoursTest::answersAsSeen_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("limitBroken");
    QTest::addColumn<QRgb>("normalText"); // the colour of an answer within the limits
    QTest::addColumn<double>("minimumContrast");

    const QRgb lightText = QApplication::palette().color(QPalette::WindowText).rgb();
    const QString sheet = QStringLiteral("QWidget { color: #e0e0e0; }");
    const QString darkSheet = QStringLiteral("QWidget { color: #e0e0e0; background: #202020; }");
    struct Scheme {
        const char* name;
        bool dark;
        QString styleSheet;
        QRgb normalText;
        double minimumContrast; // 0: the design's pure red, which stays as it is on light
    };
    const QList<Scheme> schemes = {
        {"light", false, QString(), lightText, 0},
        {"light, user sheet", false, sheet, qRgb(0xe0, 0xe0, 0xe0), 0},
        {"Fusion dark", true, QString(), qRgb(255, 255, 255), 4.5},
        {"Fusion dark, user sheet", true, darkSheet, qRgb(0xe0, 0xe0, 0xe0), 4.5},
    };
    for (const Scheme& scheme : schemes) {
        for (const int tab : {1, 2}) {
            for (const bool broken : {true, false}) {
                QTest::addRow("%s, tab %d, %s first", scheme.name, tab, broken ? "red" : "normal")
                    << scheme.dark << scheme.styleSheet << tab << broken << scheme.normalText
                    << scheme.minimumContrast;
            }
        }
    }
}

void ResultColoursTest::answersAsSeen() {
    QFETCH(bool, dark);
    QFETCH(QString, styleSheet);
    QFETCH(int, tab);
    QFETCH(bool, limitBroken);
    QFETCH(QRgb, normalText);
    QFETCH(double, minimumContrast);
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }
    qApp->setStyleSheet(styleSheet);
    fixture_.open();
    QLabel* line = tab == 1 ? controls().Label7 : controls().Label12;
    // The answer, and then the other one: the colour goes and comes back.
    for (const bool red : {limitBroken, !limitBroken}) {
        driver::answer(controls(), tab, red);
        QVERIFY(!line->text().isEmpty());
        const Seen seen = look(&form(), line);
        const QString what =
            QStringLiteral("%1: text %2 on %3")
                .arg(line->text(), QColor(seen.text).name(), QColor(seen.background).name());
        if (red) {
            QVERIFY2(readsAsRed(seen.text), qPrintable(what));
        } else {
            QVERIFY2(near(seen.text, normalText), qPrintable(what));
        }
        QVERIFY2(contrast(seen.text, seen.background) >= minimumContrast, qPrintable(what));
    }
}

void ResultColoursTest::themeChangeWhileRunning_data() {
    QTest::addColumn<bool>("startDark");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("limitBroken");
    for (const bool startDark : {false, true}) {
        for (const int tab : {1, 2}) {
            for (const bool broken : {true, false}) {
                QTest::addRow("%s, tab %d, %s answer shown",
                              startDark ? "dark to light" : "light to dark", tab,
                              broken ? "red" : "normal")
                    << startDark << tab << broken;
            }
        }
    }
}

void ResultColoursTest::themeChangeWhileRunning() {
    QFETCH(bool, startDark);
    QFETCH(int, tab);
    QFETCH(bool, limitBroken);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette light = QApplication::style()->standardPalette();
    QApplication::setPalette(startDark ? darkPalette() : light);
    fixture_.open();
    QLabel* line = tab == 1 ? controls().Label7 : controls().Label12;
    driver::answer(controls(), tab, limitBroken);

    // The desktop switches its theme while the answer is shown; the window follows
    // once the new palette has gone round it.
    const QPalette now = startDark ? light : darkPalette();
    QApplication::setPalette(now);

    // The window's background is the desktop's button face, as the window was designed.
    const QColor face = now.color(QPalette::Button);
    QTRY_COMPARE(form().palette().color(form().backgroundRole()), face);
    const QRgb margin = form().grab(QRect(2, 2, 1, 1)).toImage().pixel(0, 0);
    QVERIFY2(near(margin, face.rgb()), qPrintable(QColor(margin).name()));

    // The answer shown, then the other one: both in the new theme's colours.
    const auto readsRight = [&](bool red, const Seen& seen) {
        if (!red) {
            return near(seen.text, now.color(QPalette::WindowText).rgb());
        }
        if (startDark) {
            // Back on a light desktop the red is the design's pure red again.
            return near(seen.text, qRgb(255, 0, 0));
        }
        return readsAsRed(seen.text) && contrast(seen.text, seen.background) >= 4.5;
    };
    for (const bool red : {limitBroken, !limitBroken}) {
        if (red != limitBroken) {
            driver::answer(controls(), tab, red);
        }
        Seen seen;
        QTRY_VERIFY2(readsRight(red, seen = look(&form(), line)),
                     qPrintable(QStringLiteral("%1: text %2 on %3")
                                    .arg(line->text(), QColor(seen.text).name(),
                                         QColor(seen.background).name())));
    }
}

UI_TEST_MAIN(ResultColoursTest)
#include "tst_result_colours.moc"

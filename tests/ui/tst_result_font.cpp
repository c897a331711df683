// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The answer line keeps the page's font whatever colour its answers come in: a red
// answer and every answer after it are set in the same family, size and line height
// as the first, on both tabs, with and without a user's style sheet.

#include "ui/fonts/fonts.h"
#include "ui_test_main.h"
#include "window_driver.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// The text as it is drawn: the font the label paints with, and the room it takes.
struct Rendered {
    QString family;
    int pixelSize = 0;
    int height = 0;

    bool operator==(const Rendered&) const = default;
};

QString describe(const Rendered& r) {
    return QStringLiteral("%1 %2 px, line %3 px").arg(r.family).arg(r.pixelSize).arg(r.height);
}

Rendered rendered(const QLabel& label) {
    const QFontInfo info(label.font());
    return {info.family(), info.pixelSize(), label.height()};
}

} // namespace

class ResultFontTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void fontSurvivesRedAnswers_data();
    void fontSurvivesRedAnswers();

private:
    const FormControls& controls() { return fixture_.controls(); }
    WindowFixture fixture_;
};

void ResultFontTest::cleanup() {
    fixture_.close();
    qApp->setStyleSheet(QString());
}

void ResultFontTest::fontSurvivesRedAnswers_data() {
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<int>("tab");

    // A dark scheme given on the command line (-stylesheet), as users of dark desktops do.
    const QString darkSheet = QStringLiteral("QWidget { color: #e0e0e0; background: #202020; }");
    for (const int tab : {1, 2}) {
        QTest::addRow("tab %d", tab) << QString() << tab;
        QTest::addRow("tab %d, user sheet", tab) << darkSheet << tab;
    }
}

void ResultFontTest::fontSurvivesRedAnswers() {
    QFETCH(QString, styleSheet);
    QFETCH(int, tab);
    qApp->setStyleSheet(styleSheet);
    fixture_.open();
    QLabel* line = tab == 1 ? controls().Label7 : controls().Label12;

    // The page's font, the one every other label of both tabs is set in.
    const QFontInfo page(ui::controlFont());
    driver::answer(controls(), tab, false);
    const Rendered first = rendered(*line);
    QCOMPARE(first.family, page.family());
    QCOMPARE(first.pixelSize, page.pixelSize());
    // Both tabs alike: a label of each is set as the answer is.
    for (const QLabel* label : {controls().Label1, controls().Label10}) {
        QCOMPARE(QFontInfo(label->font()).family(), first.family);
        QCOMPARE(QFontInfo(label->font()).pixelSize(), first.pixelSize);
    }

    // Red, normal again, red again: each is drawn as the first answer was.
    for (const bool red : {true, false, true, false}) {
        driver::answer(controls(), tab, red);
        const Rendered now = rendered(*line);
        QVERIFY2(now == first,
                 qPrintable(QStringLiteral("%1 answer: %2, first was %3")
                                .arg(red ? QStringLiteral("red") : QStringLiteral("normal"),
                                     describe(now), describe(first))));
    }
}

UI_TEST_MAIN(ResultFontTest)
#include "tst_result_font.moc"

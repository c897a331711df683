// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// Tab 1 as a user works it: pick the counts, type the resistance, click "Рассчитать".

#include "ui_test_main.h"
#include "window_driver.h"
#include "window_test.h"
#include "window_texts.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Reads the colour from the label's own palette, so a line turned red shows here without looking
// at pixels.
QColor textColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// Asked for at each comparison and not written as a fixed colour, so the tests hold under a dark
// theme too.
QColor windowText() {
    return QApplication::palette().color(QPalette::WindowText);
}

} // namespace

class LumpedTabTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:

    // Qt Test pairs a slot with its table by name: the slot runs once for each row of the one
    // called the same plus `_data`, so the two are renamed together.
    void answers_data();
    void answers();
    void refusalKeepsThePreviousAnswer_data();
    void refusalKeepsThePreviousAnswer();
    void unreadableResistanceIsReportedFirst();
    void changingACountRecalculatesNothing();
    void answersInTheUsersLocale();
    void colourReturnsAfterABrokenLimit();

private:
    void calculate(const QString& nEx, const QString& nXX, const QString& resistance);
};

void LumpedTabTest::calculate(const QString& nEx, const QString& nXX, const QString& resistance) {
    driver::pick(controls().ComboBox1, nEx);
    driver::pick(controls().ComboBox2, nXX);
    driver::retype(controls().Edit1, resistance);
    driver::click(controls().Button1);
}

// The lengths fit 2 W for an Ex sensor and 3 W for an XX one, with L = (36 − U) / I / (2r), I = P
// / U and r the ohms per metre. One Ex at 10 Ом/км: U = 10 V, I = 0.2 A, 26 / 0.2 = 130 Ω, and 130
// / 0.02 = 6500 m.
void LumpedTabTest::answers_data() {
    QTest::addColumn<QString>("nEx");
    QTest::addColumn<QString>("nXX");
    QTest::addColumn<QString>("resistance");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("red");

    // clang-format off
    QTest::newRow("one Ex") << "1" << "0" << "10" << lengthLine("6 500,00") << false;
    // 30 W would take 3 A at 10 V, so the voltage goes up to 15 V, where the current is 2 A: 21 /
    // 2 / 0.02 = 525 m.
    QTest::newRow("ten XX, search to 15 V") << "0" << "10" << "10" << lengthLine("525,00") << false;
    // 72 W is still accepted, since 2 A at 36 V carries it, but nothing is left for the cable to
    // drop: the length is 0 and the text is not red.
    QTest::newRow("72 W exactly") << "0" << "24" << "10" << lengthLine("0,00") << false;
    QTest::newRow("75 W") << "0" << "25" << "10" << PowerExceeded << true;
    QTest::newRow("decimal comma, extended entry") << "1" << "0" << "0,1" << lengthLine("650 000,00") << false;
    // 16 W at 10 V gives 26 / 1.6 / 0.016 = 1015.625 on paper; the float falls just below that
    // half, so the text ends in 62 and not 63.
    QTest::newRow("stored float rounds down") << "2" << "4" << "8" << lengthLine("1 015,62") << false;
    QTest::newRow("exact half") << "1" << "12" << "16" << lengthLine("265,63") << false;
    QTest::newRow("eight significant digits") << "0" << "1" << "0,04" << lengthLine("1 083 333,40") << false;
    // clang-format on
}

void LumpedTabTest::answers() {
    QFETCH(QString, nEx);
    QFETCH(QString, nXX);
    QFETCH(QString, resistance);
    QFETCH(QString, answer);
    QFETCH(bool, red);
    calculate(nEx, nXX, resistance);
    QCOMPARE(controls().Label7->text(), answer);
    QCOMPARE(textColour(controls().Label7), red ? QColor(Qt::red) : windowText());
    // A label narrower than its size hint would cut the answer short although `text()` still
    // returned it whole.
    QVERIFY(controls().Label7->width() >= controls().Label7->sizeHint().width());
}

void LumpedTabTest::refusalKeepsThePreviousAnswer_data() {
    QTest::addColumn<QString>("nEx");
    QTest::addColumn<QString>("nXX");
    QTest::addColumn<QString>("resistance");
    QTest::addColumn<bool>("pasted");

    // clang-format off
    QTest::newRow("no sensor counted") << "0" << "0" << "10" << false;
    QTest::newRow("zero resistance") << "1" << "0" << "0" << false;
    // 30 XX sensors would be 90 W, yet an error box is expected and not the red answer: the
    // resistance is refused before the power is judged.
    QTest::newRow("zero resistance over the power limit") << "0" << "30" << "0" << false;
    QTest::newRow("pasted negative resistance") << "1" << "0" << "-10" << true;
    // 65 Ω shared out at 1e-43 ohms per metre would be 6.5e44 m, beyond the largest float, about
    // 3.4e38.
    QTest::newRow("resistance too small for any length") << "1" << "0" << "1e-40" << true;
    // clang-format on
}

void LumpedTabTest::refusalKeepsThePreviousAnswer() {
    QFETCH(QString, nEx);
    QFETCH(QString, nXX);
    QFETCH(QString, resistance);
    QFETCH(bool, pasted);

    for (const bool redBefore : {false, true}) {
        // Starts once from a plain length and once from the red refusal (36 XX sensors, 108 W), so
        // that a handler that cleared or recoloured the line would show in one pass or the other.
        calculate(redBefore ? "0" : "1", redBefore ? "36" : "0", "10");
        const QString before = controls().Label7->text();
        const QColor colourBefore = textColour(controls().Label7);

        driver::pick(controls().ComboBox1, nEx);
        driver::pick(controls().ComboBox2, nXX);
        if (pasted) {
            driver::repaste(controls().Edit1, resistance);
        } else {
            driver::retype(controls().Edit1, resistance);
        }
        // Makes sure the field took the text as given; otherwise the refusal could be about some
        // other entry.
        QCOMPARE(controls().Edit1->text(), resistance);
        fixture_.boxes().expectBox();
        driver::click(controls().Button1);
        verifyInputErrorBox(fixture_.boxes().takeBox());
        QCOMPARE(controls().Label7->text(), before);
        QCOMPARE(textColour(controls().Label7), colourBefore);
    }
}

void LumpedTabTest::unreadableResistanceIsReportedFirst() {
    calculate("1", "0", "10");
    const QString before = controls().Label7->text();

    // Both counts 0 as well: the conversion comes before the count test.
    driver::pick(controls().ComboBox1, "0");
    driver::retype(controls().Edit1, QString());
    fixture_.boxes().expectBox();
    driver::click(controls().Button1);
    const auto box = fixture_.boxes().takeBox();
    QVERIFY(box);
    QCOMPARE(box->text, QStringLiteral("Поле не заполнено: введите число."));
    QCOMPARE(box->icon, QMessageBox::Critical);
    QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(controls().Label7->text(), before);

    // The Russian format takes a comma, so the point makes this unreadable. Both counts are still
    // 0, and the conversion is again what gets reported.
    driver::repaste(controls().Edit1, "1.5");
    fixture_.boxes().expectBox();
    driver::click(controls().Button1);
    const auto pasted = fixture_.boxes().takeBox();
    QVERIFY(pasted);
    QCOMPARE(pasted->text, quoted("1.5") + QStringLiteral(" не является допустимым числом."));
    QCOMPARE(controls().Label7->text(), before);
}

void LumpedTabTest::changingACountRecalculatesNothing() {
    calculate("7", "0", "10");
    QCOMPARE(controls().Label7->text(), lengthLine("928,57"));
    driver::pick(controls().ComboBox1, "11");
    driver::pick(controls().ComboBox2, "3");
    QCOMPARE(controls().Label7->text(), lengthLine("928,57"));
}

void LumpedTabTest::answersInTheUsersLocale() {
    fixture_.close();
    fixture_.open(QLocale(QLocale::English, QLocale::UnitedStates));
    calculate("1", "0", "0.1");
    QCOMPARE(controls().Label7->text(),
             QStringLiteral("Максимальная длина кабеля (Lmax) составит  650,000.00 м"));
}

void LumpedTabTest::colourReturnsAfterABrokenLimit() {
    calculate("0", "36", "10");
    QCOMPARE(controls().Label7->text(), PowerExceeded);
    QCOMPARE(textColour(controls().Label7), QColor(Qt::red));
    // The same window answers again, so the red has to be taken off; a fresh one would prove
    // nothing about that.
    calculate("1", "0", "10");
    QCOMPARE(controls().Label7->text(), lengthLine("6 500,00"));
    QCOMPARE(textColour(controls().Label7), windowText());
}

UI_TEST_MAIN(LumpedTabTest)
#include "tst_lumped_tab.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// Tab 2's check as a user runs it: build the chain, type the resistance, click
// "Расcчитать", read the verdict and its colour.

#include "ui_test_main.h"
#include "window_driver.h"
#include "window_test.h"
#include "window_texts.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// A run of equal segments, power unit first.
struct Run {
    // The number of clicks on Button2, one row each.
    int count;
    // Kept as text, so that a case can choose how the number is written, such as "10,0".
    QString length;
    // Must equal an item of ComboBox5, since driver::pick looks it up by its text.
    QString type;
};

} // namespace

// Lets a chain travel as a test data column through addColumn and QFETCH.
Q_DECLARE_METATYPE(QList<Run>)

class ChainTabTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void verdicts_data();
    void verdicts();
    void emptyTableIsRefusedBeforeAnythingIsRead();
    void firstUnreadableTextIsReported_data();
    void firstUnreadableTextIsReported();
    void impossibleChainIsRefused_data();
    void impossibleChainIsRefused();
    void colourReturnsAfterARefusedChain();

private:
    void build(const QList<Run>& runs);
    void check(const QString& resistance);
};

void ChainTabTest::init() {
    // The base opens the window that controls() refers to, so it has to run first.
    WindowTest::init();
    controls().TabSheet->setCurrentWidget(controls().TabSheet2);
}

// Appends rows without clearing the table. The runs {2, "100", Ex}, {1, "500", XX} give rows 1 and
// 2 at 100 m and row 3 at 500 m.
void ChainTabTest::build(const QList<Run>& runs) {
    for (const Run& run : runs) {
        driver::pick(controls().ComboBox5, run.type);
        driver::repaste(controls().Edit2, run.length);
        for (int i = 0; i < run.count; ++i) {
            driver::click(controls().Button2);
        }
    }
}

// Leaves the verdict in Label12, or opens a box when the input is refused; a test that counts on a
// refusal must call expectBox() beforehand.
void ChainTabTest::check(const QString& resistance) {
    driver::retype(controls().Edit4, resistance);
    driver::click(controls().Button4);
}

void ChainTabTest::verdicts_data() {
    QTest::addColumn<QList<Run>>("chain");
    QTest::addColumn<QString>("resistance");
    QTest::addColumn<bool>("acceptable");

    QTest::newRow("one Ex at 100 m") << QList<Run>{{1, "100", Ex}} << "10" << true;
    QTest::newRow("XX then Ex") << QList<Run>{{1, "500", XX}, {1, "500", Ex}} << "10" << true;
    QTest::newRow("three Ex at 1000 m") << QList<Run>{{3, "1000", Ex}} << "10" << false;
    // This row and the next close in on the limit: ten segments of 105 m, 1050 m in all, pass, and
    // ten of 106 m, 1060 m in all, do not.
    QTest::newRow("ten Ex at 105 m") << QList<Run>{{10, "105", Ex}} << "10" << true;
    QTest::newRow("ten Ex at 106 m") << QList<Run>{{10, "106", Ex}} << "10" << false;
    // The limit itself is still acceptable; the next row goes one metre past it.
    QTest::newRow("exactly 36 V") << QList<Run>{{1, "6500", XX}} << "10" << true;
    QTest::newRow("one metre more") << QList<Run>{{1, "6501", XX}} << "10" << false;
    QTest::newRow("decimal comma lengths") << QList<Run>{{7, "10,0", Ex}} << "10" << true;
    QTest::newRow("ten XX at 0 m, one raise") << QList<Run>{{10, "0", XX}} << "10" << true;
    // With every length at zero the cable plays no part, so the number of sensors alone brings the
    // refusal.
    QTest::newRow("72 W whatever the lengths") << QList<Run>{{24, "0", Ex}} << "10" << false;
    QTest::newRow("hundred Ex at 100 m") << QList<Run>{{100, "100", Ex}} << "10" << false;
    QTest::newRow("zero resistance is defined") << QList<Run>{{10, "50", XX}} << "0" << true;
}

void ChainTabTest::verdicts() {
    QFETCH(QList<Run>, chain);
    QFETCH(QString, resistance);
    QFETCH(bool, acceptable);
    build(chain);
    check(resistance);
    QCOMPARE(controls().Label12->text(), acceptable ? Acceptable : NotAcceptable);
    // Compared with the application's palette rather than a fixed colour, so the test holds under
    // any colour scheme.
    QCOMPARE(controls().Label12->palette().color(QPalette::WindowText),
             acceptable ? QApplication::palette().color(QPalette::WindowText) : QColor(Qt::red));
}

// The resistance is empty as well, yet the box must carry the general input error and not the
// message for an unfilled field, which shows that the table is looked at first.
void ChainTabTest::emptyTableIsRefusedBeforeAnythingIsRead() {
    fixture_.boxes().expectBox();
    check(QString());
    verifyInputErrorBox(fixture_.boxes().takeBox());
    QCOMPARE(controls().Label12->text(), QString());
}

void ChainTabTest::firstUnreadableTextIsReported_data() {
    QTest::addColumn<QList<Run>>("chain");
    QTest::addColumn<QString>("resistance");
    QTest::addColumn<QString>("message");

    // Every row was read at «Добавить»; a row fails here only when the number format
    // has changed since it was added, and the box names the row, from the far end back.
    QTest::newRow("resistance before the rows")
        << QList<Run>{{1, "1,5", Ex}} << "" << QStringLiteral("Поле не заполнено: введите число.");
    // Under the English format "100" still reads but "1,5" does not, so row 2 is the one named.
    QTest::newRow("a decimal comma after a change to points")
        << QList<Run>{{1, "100", Ex}, {1, "1,5", XX}} << "10"
        << QStringLiteral("Строка 2: ") + quoted("1,5") +
               QStringLiteral(" не является допустимым числом.");
    // Rows 1 and 3 are both unreadable; naming row 3 proves the order from the far end.
    QTest::newRow("the far end is read first")
        << QList<Run>{{1, "2,5", Ex}, {1, "100", Ex}, {1, "0,5", XX}} << "10"
        << QStringLiteral("Строка 3: ") + quoted("0,5") +
               QStringLiteral(" не является допустимым числом.");
}

void ChainTabTest::firstUnreadableTextIsReported() {
    QFETCH(QList<Run>, chain);
    QFETCH(QString, resistance);
    QFETCH(QString, message);

    // Puts an acceptable answer on the tab first, so that the end of the test can tell whether the
    // refused check left it alone.
    build({{1, "100", Ex}});
    check("10");
    QCOMPARE(controls().Label12->text(), Acceptable);
    // Takes away the single row, so the chain under test starts from row 1.
    driver::click(controls().Button3);

    // Built while the Russian format is still in force, because the lengths are read when they are
    // added.
    build(chain);
    // The user's regional format becomes the English one while the program runs.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    fixture_.boxes().expectBox();
    check(resistance);
    // The default locale is shared by the whole process, so it is put back before the first check
    // that could leave the function.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const auto box = fixture_.boxes().takeBox();
    QVERIFY(box);
    QCOMPARE(box->text, message);
    QCOMPARE(box->icon, QMessageBox::Critical);
    QCOMPARE(controls().Label12->text(), Acceptable);
    // A refusal must not cost the user any rows. The cast gives QCOMPARE two values of the same
    // type.
    QCOMPARE(segmentRows(controls()), int(chain.size()));
}

void ChainTabTest::impossibleChainIsRefused_data() {
    QTest::addColumn<QList<Run>>("chain");
    QTest::addColumn<QString>("resistance");
    QTest::newRow("negative resistance") << QList<Run>{{1, "100", Ex}} << "-10";
}

void ChainTabTest::impossibleChainIsRefused() {
    QFETCH(QList<Run>, chain);
    QFETCH(QString, resistance);

    // The earlier answer is a red one here, so the last two checks show that a refusal keeps both
    // the text and its colour.
    build({{3, "1000", Ex}});
    check("10");
    QCOMPARE(controls().Label12->text(), NotAcceptable);
    // One click for each of the three rows just built.
    for (int i = 0; i < 3; ++i) {
        driver::click(controls().Button3);
    }

    build(chain);
    driver::repaste(controls().Edit4, resistance); // a minus can only be pasted
    fixture_.boxes().expectBox();
    // Clicked directly, since check() would retype the resistance and lose the pasted minus.
    driver::click(controls().Button4);
    verifyInputErrorBox(fixture_.boxes().takeBox());
    QCOMPARE(controls().Label12->text(), NotAcceptable);
    QCOMPARE(controls().Label12->palette().color(QPalette::WindowText), QColor(Qt::red));
}

void ChainTabTest::colourReturnsAfterARefusedChain() {
    build({{3, "1000", Ex}});
    check("10");
    QCOMPARE(controls().Label12->text(), NotAcceptable);
    QCOMPARE(controls().Label12->palette().color(QPalette::WindowText), QColor(Qt::red));
    // Two clicks leave one of the three rows. The resistance field still holds "10", so clicking
    // Button4 is enough to check 1000 m with a single sensor, which is acceptable.
    driver::click(controls().Button3);
    driver::click(controls().Button3);
    driver::click(controls().Button4);
    QCOMPARE(controls().Label12->text(), Acceptable);
    QCOMPARE(controls().Label12->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::WindowText));
}

// The main this expands to returns 1 before any test runs if the Russian locale is not active; the
// decimal commas above depend on it.
UI_TEST_MAIN(ChainTabTest)
#include "tst_chain_tab.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The exception box as a user meets it: it stays on the screen whatever text was
// pasted, and a fault of the program reads as such in Russian, its technical text
// kept behind the details button, while the window goes on as before.

#include "line_length/identity.h"
#include "ui/error_reporting.h"
#include "ui_test_main.h"
#include "window_driver.h"
#include "window_test.h"
#include "window_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>

#include <stdexcept>

class ErrorBoxesTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:

    void pastedTextIsQuotedByItsBeginning_data();
    void pastedTextIsQuotedByItsBeginning();
    void quotedTextCannotTurnTheSentenceRound_data();
    void quotedTextCannotTurnTheSentenceRound();
    void programFaultIsReportedInRussian_data();
    void programFaultIsReportedInRussian();

private:
};

void ErrorBoxesTest::pastedTextIsQuotedByItsBeginning_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("details");

    const QString words = QStringLiteral("12345 ").repeated(2000);
    const QString digits = QStringLiteral("1a").repeated(3000);
    const QString megabyte = QStringLiteral("7").repeated(1 << 20);
    // clang-format off
    const QString notANumber = QStringLiteral(" не является допустимым числом.");
    QTest::newRow("short, whole") << QStringLiteral("12a") << quoted("12a") + notANumber << QString();
    QTest::newRow("40 characters, whole") << QStringLiteral("x").repeated(40) << quoted(QStringLiteral("x").repeated(40)) + notANumber << QString();
    // Past 5,000 characters the details are cut as well: laying out a megabyte there
    // took minutes.
    const QString cut = QStringLiteral("…");
    QTest::newRow("2,000 words") << words << quotedCut(words.left(40)) + notANumber << isolated(words.left(5000)) + cut;
    QTest::newRow("6,000 characters, no space") << digits << quotedCut(digits.left(40)) + notANumber << isolated(digits.left(5000)) + cut;
    QTest::newRow("5,000 characters, no space") << digits.left(5000) << quotedCut(digits.left(40)) + notANumber << isolated(digits.left(5000));
    QTest::newRow("a megabyte") << megabyte << quotedCut(megabyte.left(40)) + notANumber << isolated(megabyte.left(5000)) + QStringLiteral("…");
    // A right-to-left override would turn the rest of the sentence round.
    QTest::newRow("right-to-left override") << QStringLiteral("\u202e100") << quoted("[U+202E]100") + notANumber << QString();
    // Shown as typed, not as markup: no bold 5, no line break.
    QTest::newRow("markup") << QStringLiteral("<b>5</b><br>") << quoted("<b>5</b><br>") + notANumber << QString();
    // clang-format on
}

void ErrorBoxesTest::pastedTextIsQuotedByItsBeginning() {
    QFETCH(QString, pasted);
    QFETCH(QString, message);
    QFETCH(QString, details);

    driver::repaste(controls().Edit1, pasted);
    fixture_.boxes().expectBox();
    driver::click(controls().Button1);
    const std::optional<ModalBoxWatcher::Box> box = fixture_.boxes().takeBox();
    QVERIFY(box.has_value());
    QCOMPARE(box->text, message);
    QCOMPARE(box->details, details);
    QVERIFY(box->literal);
    QCOMPARE(box->title, QStringLiteral(LINE_LENGTH_NAME));
    // The whole box, its OK button included, fits on the screen.
    const QRect screen = form().screen()->availableGeometry();
    QVERIFY2(box->frame.width() <= screen.width() && box->frame.height() <= screen.height(),
             qPrintable(QStringLiteral("box %1×%2 on a screen of %3×%4")
                            .arg(box->frame.width())
                            .arg(box->frame.height())
                            .arg(screen.width())
                            .arg(screen.height())));
    QVERIFY(controls().Label7->text().isEmpty());
}

// Laid out as the box draws it, the program's own words after the quote run from
// left to right in their order, whatever direction controls the quoted text holds.
void ErrorBoxesTest::quotedTextCannotTurnTheSentenceRound_data() {
    QTest::addColumn<QString>("pasted");
    QTest::newRow("right-to-left override") << QStringLiteral("\u202e001 .молсич");
    QTest::newRow("right-to-left embedding") << QStringLiteral("\u202b5");
    QTest::newRow("right-to-left isolate left open") << QStringLiteral("5\u2067");
    QTest::newRow("first-strong isolate left open") << QStringLiteral("\u2068שלום");
    QTest::newRow("a pop of an isolate never opened") << QStringLiteral("\u2069\u202e5");
    QTest::newRow("right-to-left mark") << QStringLiteral("5\u200f");
    QTest::newRow("Hebrew letters") << QStringLiteral("שלום 5");
}

void ErrorBoxesTest::quotedTextCannotTurnTheSentenceRound() {
    QFETCH(QString, pasted);
    driver::repaste(controls().Edit1, pasted);
    fixture_.boxes().expectBox();
    driver::click(controls().Button1);
    const std::optional<ModalBoxWatcher::Box> box = fixture_.boxes().takeBox();
    QVERIFY(box.has_value());
    const QString own = QStringLiteral("» не является допустимым числом.");
    QVERIFY(box->text.startsWith(QStringLiteral("«")));
    QVERIFY(box->text.endsWith(own));

    QTextLayout layout(box->text, form().font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QVERIFY(line.isValid());
    QCOMPARE(line.textLength(), box->text.size());
    // The opening guillemet stands left of everything quoted, and each of the
    // sentence's own characters right of the one before it.
    const qsizetype start = box->text.size() - own.size();
    qreal previous = line.cursorToX(1);
    QVERIFY2(line.cursorToX(0) < previous, "the opening guillemet is not at the left");
    for (qsizetype i = start; i <= box->text.size(); ++i) {
        const qreal x = line.cursorToX(static_cast<int>(i));
        QVERIFY2(x > previous, qPrintable(QStringLiteral("character %1 of «%2» at %3, left of %4")
                                              .arg(i)
                                              .arg(box->text)
                                              .arg(x)
                                              .arg(previous)));
        previous = x;
    }
}

void ErrorBoxesTest::programFaultIsReportedInRussian_data() {
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("details");

    // clang-format off
    QTest::newRow("a library's exception") << true << QStringLiteral("basic_string::substr: __pos (which is 18446744073709551615) > " "this->size() (which is 1)");
    QTest::newRow("an exception of no known kind") << false << QString();
    // clang-format on
}

void ErrorBoxesTest::programFaultIsReportedInRussian() {
    QFETCH(bool, standard);
    QFETCH(QString, details);

    fixture_.boxes().expectBox();
    ui::reportFailures(&form(), [&] {
        if (standard) {
            throw std::out_of_range(details.toStdString());
        }
        throw 42;
    });
    const std::optional<ModalBoxWatcher::Box> box = fixture_.boxes().takeBox();
    QVERIFY(box.has_value());
    QCOMPARE(box->text, QStringLiteral("Внутренняя ошибка программы: действие не выполнено. Окно и "
                                       "введённые данные остались прежними."));
    QCOMPARE(box->details, details);
    QCOMPARE(box->icon, QMessageBox::Critical);
    QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->title, QStringLiteral(LINE_LENGTH_NAME));

    // The window answers as before.
    driver::pick(controls().ComboBox1, QStringLiteral("1"));
    driver::click(controls().Button1);
    QCOMPARE(controls().Label7->text(),
             QStringLiteral("Максимальная длина кабеля (Lmax) составит  6\u00a0500,00 м"));
}

UI_TEST_MAIN(ErrorBoxesTest)
#include "tst_error_boxes.moc"

// The exception box as a user meets it: it stays on the screen whatever text was
// pasted, and a fault of the program reads as such in Russian, its technical text
// kept behind the details button, while the window goes on as before.

#include "ui/error_reporting.h"
#include "ui_test_main.h"
#include "window_driver.h"
#include "window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <stdexcept>

class ErrorBoxesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture_.open(); }
    void cleanup() { fixture_.close(); }

    void pastedTextIsQuotedByItsBeginning_data();
    void pastedTextIsQuotedByItsBeginning();
    void programFaultIsReportedInRussian_data();
    void programFaultIsReportedInRussian();

private:
    ui::TForm1& form() { return fixture_.window(); }
    const FormControls& controls() { return fixture_.controls(); }
    WindowFixture fixture_;
};

void ErrorBoxesTest::pastedTextIsQuotedByItsBeginning_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("details");

    const QString words = QStringLiteral("12345 ").repeated(2000);
    const QString digits = QStringLiteral("1a").repeated(3000);
    // clang-format off
    QTest::newRow("short, whole") << QStringLiteral("12a") << QStringLiteral("«12a» не является допустимым числом.") << QString();
    QTest::newRow("40 characters, whole") << QStringLiteral("x").repeated(40) << QStringLiteral("«%1» не является допустимым числом.") .arg(QStringLiteral("x").repeated(40)) << QString();
    QTest::newRow("2,000 words") << words << QStringLiteral("«%1…» не является допустимым числом.").arg(words.left(40)) << words;
    QTest::newRow("6,000 characters, no space") << digits << QStringLiteral("«%1…» не является допустимым числом.").arg(digits.left(40)) << digits;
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
    QCOMPARE(box->title, QStringLiteral("Длина линии ЛУМ-7"));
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
    QCOMPARE(box->title, QStringLiteral("Длина линии ЛУМ-7"));

    // The window answers as before.
    driver::pick(controls().ComboBox1, QStringLiteral("1"));
    driver::click(controls().Button1);
    QCOMPARE(controls().Label7->text(),
             QStringLiteral("Максимальная длина кабеля (Lmax) составит  6\u00a0500,00 м"));
}

UI_TEST_MAIN(ErrorBoxesTest)
#include "tst_error_boxes.moc"

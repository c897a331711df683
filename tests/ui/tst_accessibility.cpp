// What a screen reader is told: each input by the label beside it, the buttons by
// their captions, the result lines by their text, as it changes.

#include "ui_test_main.h"
#include "window_driver.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// What a screen reader announces an input by: the labels it is labelled by, in their
// order on the page, or else its own name.
QString announced(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QStringList labels;
    for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
        labels << label->text(QAccessible::Name);
    }
    return labels.isEmpty() ? accessible->text(QAccessible::Name) : labels.join(u' ');
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture_.open(); }
    void cleanup() { fixture_.close(); }

    void controlsAreNamed_data();
    void controlsAreNamed();
    void namesFollowTheText();
    void typeListIsDescribed();

private:
    ui::TForm1& form() { return fixture_.window(); }
    const FormControls& controls() { return fixture_.controls(); }
    WindowFixture fixture_;
};

void AccessibilityTest::controlsAreNamed_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("ComboBox1") << "ComboBox1" << "Кол-во сигнализаторов ЛУМ-7-Ex, ЛУМ-7-И-Ex";
    QTest::newRow("ComboBox2") << "ComboBox2" << "Кол-во сигнализаторов ЛУМ-7-XX";
    QTest::newRow("Edit1") << "Edit1" << "Сопротивление кабеля";
    QTest::newRow("Button1") << "Button1" << "Рассчитать";
    QTest::newRow("Edit2") << "Edit2" << "L1=";
#ifdef Q_OS_WIN // Qt names a list by its accessible name there, by its current item on Linux
    QTest::newRow("ComboBox5, by its name") << "ComboBox5" << "Тип датчика";
#else
    QTest::newRow("ComboBox5, by its item") << "ComboBox5" << "ЛУМ-7-Ex-XX,ЛУМ-7-И-Ex-XX";
#endif
    QTest::newRow("Button2") << "Button2" << "Добавить";
    QTest::newRow("StringGrid1") << "StringGrid1" << "Отрезки кабеля";
    QTest::newRow("Button3") << "Button3" << "Удалить";
    QTest::newRow("Edit4") << "Edit4" << "Сопротивление кабеля";
    QTest::newRow("Button4") << "Button4" << "Расcчитать";
    // clang-format on
}

void AccessibilityTest::controlsAreNamed() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QCOMPARE(announced(form().findChild<QWidget*>(control)), name);
}

void AccessibilityTest::namesFollowTheText() {
    driver::pick(controls().ComboBox1, "1");
    driver::click(controls().Button1);
    QCOMPARE(accessibleName(controls().Label7), controls().Label7->text());
    QVERIFY(accessibleName(controls().Label7).startsWith(QStringLiteral("Максимальная длина")));

    controls().TabSheet->setCurrentWidget(controls().TabSheet2);
    driver::retype(controls().Edit2, "100");
    driver::click(controls().Button2);
    QCOMPARE(announced(controls().Edit2), QStringLiteral("L2="));
    driver::click(controls().Button4);
    QCOMPARE(accessibleName(controls().Label12),
             QStringLiteral("Данный вариант подключения допустим"));
}

void AccessibilityTest::typeListIsDescribed() {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(controls().ComboBox5);
    QCOMPARE(list->text(QAccessible::Description), QStringLiteral("Тип датчика"));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(controls().Edit1)->text(QAccessible::Description),
        QStringLiteral("Ом/км"));
}

UI_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"

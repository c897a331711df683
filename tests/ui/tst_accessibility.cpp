// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// What a screen reader is told: each input by the label beside it, the buttons by
// their captions, the pictures by a name and a description, the result lines by their
// text as it changes, and every new answer as a notification it speaks.

#include "ui_test_main.h"
#include "window_driver.h"
#include "window_test.h"
#include "window_texts.h"

#include <QAccessible>
#include <QApplication>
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

// The notification a screen reader speaks for the line's newest answer: a child of the
// line in the role AT-SPI's bridge and UI Automation announce.
QAccessibleInterface* notificationOf(QLabel* line) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(line);
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        if (child != nullptr && child->role() == QAccessible::Notification) {
            return child;
        }
    }
    return nullptr;
}

// How often a widget appears: each time, Qt tells assistive technology it is shown,
// which for a notification is what a screen reader speaks.
class Appearances : public QObject {
public:
    explicit Appearances(QObject* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        count += event->type() == QEvent::Show;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class AccessibilityTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:

    void controlsAreNamed_data();
    void controlsAreNamed();
    void namesFollowTheText();
    void typeListIsDescribed();
    void picturesAreNamedAndDescribed_data();
    void picturesAreNamedAndDescribed();
    void newAnswerIsAnnounced_data();
    void newAnswerIsAnnounced();

private:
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

void AccessibilityTest::picturesAreNamedAndDescribed_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("describes");
    // clang-format off
    QTest::newRow("Image2") << "Image2" << "Схема: группа сигнализаторов в конце кабеля" << "кабель длиной Lmax";
    QTest::newRow("Image3") << "Image3" << "Схема: цепочка датчиков вдоль кабеля" << "Отрезок L1 идёт от блока питания к датчику C1";
    // clang-format on
}

void AccessibilityTest::picturesAreNamedAndDescribed() {
    QFETCH(QString, picture);
    QFETCH(QString, name);
    QFETCH(QString, describes);
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(form().findChild<QWidget*>(picture));
    QCOMPARE(accessible->role(), QAccessible::Graphic);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    const QString description = accessible->text(QAccessible::Description);
    QVERIFY2(description.contains(describes), qPrintable(description));
}

void AccessibilityTest::newAnswerIsAnnounced_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QString>("answer");
    // Tab 1: the Ex and XX counts; tab 2: the segments' lengths.
    // clang-format off
    QTest::newRow("Вариант1, a length") << 0 << QStringList{"1", "0"} << lengthLine("6 500,00");
    QTest::newRow("Вариант1, red: power exceeded") << 0 << QStringList{"0", "25"} << PowerExceeded;
    QTest::newRow("Вриант2, acceptable") << 1 << QStringList{"100"} << Acceptable;
    QTest::newRow("Вриант2, red: not acceptable") << 1 << QStringList{"2000", "10", "10"} << NotAcceptable;
    // clang-format on
}

void AccessibilityTest::newAnswerIsAnnounced() {
    QFETCH(int, page);
    QFETCH(QStringList, input);
    QFETCH(QString, answer);
    controls().TabSheet->setCurrentIndex(page);
    QPushButton* button = controls().Button1;
    if (page == 0) {
        driver::pick(controls().ComboBox1, input.at(0));
        driver::pick(controls().ComboBox2, input.at(1));
    } else {
        for (const QString& length : input) {
            driver::retype(controls().Edit2, length);
            driver::click(controls().Button2);
        }
        button = controls().Button4;
    }

    QLabel* line = page == 0 ? controls().Label7 : controls().Label12;
    driver::click(button);
    QCOMPARE(line->text(), answer);
    QAccessibleInterface* notification = notificationOf(line);
    QVERIFY2(notification != nullptr, "no notification of the answer");
    QCOMPARE(notification->text(QAccessible::Name), answer);
    QVERIFY(!notification->state().invisible);
    // The same answer once more is still the answer to the user's new question.
    Appearances appearances(notification->object());
    driver::click(button);
    QCOMPARE(appearances.count, 1);
    QCOMPARE(notification->text(QAccessible::Name), answer);
    // The focus stays where the user left it.
    QCOMPARE(QApplication::focusWidget(), button);
}

UI_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The wheel turned over a list (or the page captions) changes it only while it has the
// focus; otherwise the page scrolls under the pointer and the list stays as it was.
// Run on a 1024 x 768 screen, where the window is cut and its page scrolls.

#include "ui_test_main.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

class WheelFocusTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture_.open(); }
    void cleanup() { fixture_.close(); }

    void wheelChangesOnlyFocused_data();
    void wheelChangesOnlyFocused();

private:
    QWidget* control(const QString& name);
    int valueOf(QWidget* control);
    const FormControls& controls() { return fixture_.controls(); }
    WindowFixture fixture_;
};

QWidget* WheelFocusTest::control(const QString& name) {
    if (name == QStringLiteral("tabs")) {
        return controls().TabSheet->tabBar();
    }
    return fixture_.window().findChild<QComboBox*>(name);
}

int WheelFocusTest::valueOf(QWidget* control) {
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        return list->currentIndex();
    }
    return qobject_cast<QTabBar*>(control)->currentIndex();
}

// One notch down, from the mouse resting at the control's centre, posted as the window
// system's events are.
static void turnWheelOver(QWidget* control) {
    const QPointF centre = QRectF(control->rect()).center();
    QCoreApplication::postEvent(control, new QWheelEvent(centre, control->mapToGlobal(centre),
                                                         QPoint(), QPoint(0, -120), Qt::NoButton,
                                                         Qt::NoModifier, Qt::NoScrollPhase, false));
    QCoreApplication::sendPostedEvents(control, QEvent::Wheel);
}

void WheelFocusTest::wheelChangesOnlyFocused_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("focused");

    const struct {
        int tab;
        const char* name;
    } places[] = {{1, "ComboBox1"}, {1, "ComboBox2"}, {2, "ComboBox5"}, {1, "tabs"}};
    for (const auto& place : places) {
        QTest::addRow("%s, focused", place.name)
            << place.tab << QString::fromLatin1(place.name) << true;
        QTest::addRow("%s, passed over", place.name)
            << place.tab << QString::fromLatin1(place.name) << false;
    }
}

void WheelFocusTest::wheelChangesOnlyFocused() {
    QFETCH(int, tab);
    QFETCH(QString, name);
    QFETCH(bool, focused);
    controls().TabSheet->setCurrentIndex(tab - 1);
    QWidget* target = control(name);
    QVERIFY2(target != nullptr, qPrintable(name));
    QScrollBar* scroll = fixture_.window()
                             .findChild<QScrollArea*>(QStringLiteral("ClientScrollArea"))
                             ->verticalScrollBar();
    QVERIFY2(scroll->maximum() > 0, "the page does not scroll: the screen is not 1024 x 768");

    // Without the focus on it, the focus is where the user types: the length field.
    QWidget* focus = focused ? target : (tab == 1 ? controls().Edit1 : controls().Edit2);
    focus->setFocus();
    QVERIFY(focus->hasFocus());
    const int before = valueOf(target);
    turnWheelOver(target);

    if (focused) {
        QCOMPARE(valueOf(target), before + 1);
        QCOMPARE(scroll->value(), 0);
    } else {
        QCOMPARE(valueOf(target), before);
        QVERIFY2(scroll->value() > 0, "the page did not scroll");
        // Nor is it focused by the wheel, as the toolkit does for lists by default.
        QVERIFY(focus->hasFocus());
        QVERIFY(target->focusPolicy() != Qt::WheelFocus);
    }
}

UI_TEST_MAIN(WheelFocusTest)
#include "tst_wheel_focus.moc"

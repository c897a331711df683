// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The context-menu keys on the Windows platform itself (under Wine, on a display):
// the keys are typed as the keyboard types them (SendInput), and the system's own
// Shift+F10 and Menu key handling (WM_CONTEXTMENU) takes its course. Each key opens
// the control's menu once: the program's Shift+F10 filter must not open a second.

#include "context_menu.h"
#include "form_controls.h"
#include "ui/widgets/string_grid.h"
#include "ui_test_main.h"
#include "window_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <vector>
#include <windows.h>

namespace {

// Types the keys as the keyboard does: each pressed in order, then released in turn.
bool type(const std::vector<WORD>& keys) {
    std::vector<INPUT> inputs;
    for (const WORD key : keys) {
        INPUT down{};
        down.type = INPUT_KEYBOARD;
        down.ki.wVk = key;
        inputs.push_back(down);
    }
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        INPUT up{};
        up.type = INPUT_KEYBOARD;
        up.ki.wVk = *key;
        up.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(up);
    }
    const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    return sent == inputs.size();
}

} // namespace

class WindowsContextKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { fixture_.close(); }

    void eachKeyOpensOneMenu_data();
    void eachKeyOpensOneMenu();

private:
    WindowFixture fixture_;
};

void WindowsContextKeysTest::init() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("windows"),
             qPrintable(QStringLiteral("the platform is %1, not Windows' own; the test sets "
                                       "QT_QPA_PLATFORM=windows")
                            .arg(QGuiApplication::platformName())));
    fixture_.open();
}

void WindowsContextKeysTest::eachKeyOpensOneMenu_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("menuKey"); // the Menu key rather than Shift+F10
    for (const char* control : {"StringGrid1", "Edit4", "Edit2"}) {
        QTest::addRow("%s, Shift+F10", control) << QString::fromLatin1(control) << false;
        QTest::addRow("%s, Menu key", control) << QString::fromLatin1(control) << true;
    }
}

void WindowsContextKeysTest::eachKeyOpensOneMenu() {
    QFETCH(QString, control);
    QFETCH(bool, menuKey);
    const FormControls& controls = fixture_.controls();
    controls.TabSheet->setCurrentWidget(controls.TabSheet2);
    auto* widget = fixture_.window().findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    widget->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), widget);

    MenuCounter counter(MenuCounter::Then::Close);
    QVERIFY2(menuKey ? type({VK_APPS}) : type({VK_SHIFT, VK_F10}),
             "SendInput did not take the keys");
    QTRY_COMPARE(counter.shown, 1);
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    // The keys are all handled once a key typed after them is: a second menu from the
    // same keys would have opened by then.
    QLineEdit* field = controls.Edit2;
    field->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), field);
    field->clear();
    QVERIFY(type({'7'}));
    QTRY_COMPARE(field->text(), QStringLiteral("7"));
    QCOMPARE(counter.shown, 1);
}

UI_TEST_MAIN(WindowsContextKeysTest)
#include "tst_windows_context_keys.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "window_fixture.h"

#include <QApplication>
#include <QTest>

// Builds and tears down the window under test together with its box watcher, and offers checks and
// a save step on top. The default locale and the watcher are in place before the window is
// constructed. open() must come before any other call, as the accessors dereference what it
// creates.
void WindowFixture::open(const QLocale& locale) {
    QLocale::setDefault(locale);
    boxes_ = std::make_unique<ModalBoxWatcher>();
    window_ = std::make_unique<ui::TForm1>();
    controls_ = std::make_unique<FormControls>(*window_);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void WindowFixture::close() {
    // Copied out first, because the watcher is gone by the time of the check, which comes last so
    // that a failure cannot skip the teardown.
    const QStringList failures = boxes_->failures();
    controls_.reset();
    window_.reset();
    boxes_.reset();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
}

void verifyInputErrorBox(const std::optional<ModalBoxWatcher::Box>& box) {
    // Returns when there is no box, so the lines below may dereference it.
    QVERIFY2(box.has_value(), "the input-error box did not open");
    QCOMPARE(box->text, QStringLiteral("Ошибка ввода данных"));
    QCOMPARE(box->icon, QMessageBox::Critical);
    QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->title, QStringLiteral("Ошибка"));
}

void WindowFixture::saveReportWithCtrlS(const QString& path) {
    // Announced before the key press: the result is taken right after it, with no wait in between.
    boxes().expectFileDialog(path);
    ui::TForm1* shown = window_.get();
    shown->activateWindow();
    QVERIFY(QTest::qWaitFor([shown] { return QApplication::activeWindow() == shown; }));
    QTest::keyClick(shown, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(boxes().takeFileDialog().has_value());
}

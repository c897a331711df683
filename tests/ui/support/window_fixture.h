// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// A fresh window for every test, shown and active on the offscreen screen, with a
// box watcher that fails the test on any box it did not expect.

#include "form_controls.h"
#include "modal_box_watcher.h"
#include "ui/main_window.h"

#include <QLocale>

#include <memory>

class WindowFixture {
public:
    // Call from the test's init(); the locale is the user's regional setting.
    void open(const QLocale& locale = QLocale(QLocale::Russian, QLocale::Russia));
    // Call from the test's cleanup(): fails on boxes nobody expected.
    void close();

    ui::TForm1& window() { return *window_; }
    const FormControls& controls() const { return *controls_; }
    ModalBoxWatcher& boxes() { return *boxes_; }

    // Saves the shown tab's report as the user does: Ctrl+S on the active window, the
    // file dialog answered with the path.
    void saveReportWithCtrlS(const QString& path);

private:
    std::unique_ptr<ui::TForm1> window_;
    std::unique_ptr<ModalBoxWatcher> boxes_;
    std::unique_ptr<FormControls> controls_;
};

// The input-error box, as every refusal shows it.
void verifyInputErrorBox(const std::optional<ModalBoxWatcher::Box>& box);

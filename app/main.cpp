// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// line-length: the longest supply cable from a 36 V / 2 A power unit to its sensors.

#include "app/bundled_fonts.h"
#include "app/toolkit_translations.h"
#include "app/window_icon.h"
#include "line_length/identity.h"
#include "running_mark.h"
#include "session_end.h"
#include "start_failure.h"
#include "ui/error_reporting.h"
#include "ui/main_window.h"
#include "version_option.h"

#include <QApplication>

#include <exception>
#include <optional>

int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = answerVersionOption(argc, argv)) {
        return *answered;
    }
    // From the first moment to the last, while files of the program are in use.
    const RunningMark running;
    std::optional<QApplication> application;
    {
        const StartFailureGuard guard;
        try {
            application.emplace(argc, argv);
        } catch (const std::exception& failure) {
            // Without an application there is no box to show it in.
            StartFailureGuard::reportStartFailure(QString::fromLocal8Bit(failure.what()));
            return StartFailureGuard::ExitCode;
        } catch (...) {
            StartFailureGuard::reportStartFailure(QStringLiteral("неизвестная ошибка"));
            return StartFailureGuard::ExitCode;
        }
    }
    // The one guard around the rest of start-up; once the window is shown, each handler
    // reports its own failures, and none reaches the event loop.
    std::optional<const ui::ToolkitTranslations> translations;
    std::optional<ui::TForm1> Form1;
    try {
        endOnSessionSignals(&*application);
        // Lets the desktop match the window to its menu entry and icon.
        QGuiApplication::setDesktopFileName(QStringLiteral(LINE_LENGTH_DESKTOP_ID));
        QApplication::setWindowIcon(ui::windowIcon());
        // Outlives the window, for the box that reports a failure.
        translations.emplace();
        ui::loadBundledFonts();
        Form1.emplace();
        Form1->show();
    } catch (...) {
        ui::showException(nullptr, ui::currentFailure());
        return StartFailureGuard::InternalFailureExitCode;
    }
    return QApplication::exec();
}

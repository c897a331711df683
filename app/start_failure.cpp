// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "start_failure.h"

#include "line_length/identity.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

QtMessageHandler toolkitHandler = nullptr;

// The toolkit's fatal messages when no platform plugin starts.
bool isAboutTheWindowSystem(const QString& text) {
    return text.contains(QStringLiteral("platform plugin"));
}

void exitOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The toolkit's own lines stay: they name the plugin that failed and the ones there are.
    if (toolkitHandler != nullptr) {
        toolkitHandler(type, context, text);
    }
    if (type == QtFatalMsg) {
        if (isAboutTheWindowSystem(text)) {
            StartFailureGuard::reportNoWindowSystem();
        } else {
            StartFailureGuard::reportStartFailure(text);
        }
        // Nothing of the program exists yet; the abort that would follow skips the same
        // clean-up, so ending here loses nothing but the crash report.
        std::_Exit(StartFailureGuard::ExitCode);
    }
}

void tellTheUser(const QString& line) {
    std::fputs(qUtf8Printable(QStringLiteral("line-length: ") + line + u'\n'), stderr);
    std::fflush(stderr);
#ifdef Q_OS_WIN
    // A window program has no console: the line would reach nobody.
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(line.utf16()),
                reinterpret_cast<const wchar_t*>(u"" LINE_LENGTH_NAME), MB_OK | MB_ICONERROR);
#endif
}

} // namespace

StartFailureGuard::StartFailureGuard() {
    // The handler there is now, kept before ours is installed: ours passes messages on
    // to it from its first call.
    toolkitHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(exitOnFatalMessage);
}

StartFailureGuard::~StartFailureGuard() {
    qInstallMessageHandler(toolkitHandler);
}

void StartFailureGuard::reportNoWindowSystem() {
    tellTheUser(QStringLiteral(
        "не удалось подключиться к графической среде, окно программы не может быть открыто"));
}

void StartFailureGuard::reportStartFailure(const QString& what) {
    tellTheUser(QStringLiteral("программа не может быть запущена: %1").arg(what));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/toolkit_settings.h"

#include <QSettings>
#include <QString>

namespace ui {

#ifdef Q_OS_WIN

namespace {
const wchar_t* const SinkKey = L"Software\\line-length unsaved settings";
} // namespace

UnsavedToolkitSettings::UnsavedToolkitSettings() {
    // A null sink_ tells the destructor that there is no override to take back.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, SinkKey, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &sink_, nullptr) != ERROR_SUCCESS) {
        sink_ = nullptr;
        return;
    }
    if (RegOverridePredefKey(HKEY_CURRENT_USER, sink_) != ERROR_SUCCESS) {
        RegCloseKey(sink_);
        // The override did not take hold, so HKEY_CURRENT_USER still means the user's real key,
        // under which SinkKey was made.
        RegDeleteTreeW(HKEY_CURRENT_USER, SinkKey);
        sink_ = nullptr;
    }
}

UnsavedToolkitSettings::~UnsavedToolkitSettings() {
    if (sink_ == nullptr) {
        return;
    }
    // The override must go first: while it stands, SinkKey would be looked up inside the sink
    // itself and the real key would be left behind.
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(sink_);
    RegDeleteTreeW(HKEY_CURRENT_USER, SinkKey);
}

#else

// QSettings::setPath holds for the whole process and only for QSettings objects made afterwards,
// so construct this before the dialog.
UnsavedToolkitSettings::UnsavedToolkitSettings() {
    // The dialog's settings are QSettings(UserScope, "QtProject"), in the native format.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings::setPath(format, scope, QStringLiteral(":/unsaved-settings"));
        }
    }
}

UnsavedToolkitSettings::~UnsavedToolkitSettings() = default;

#endif

} // namespace ui

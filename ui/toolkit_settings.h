// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace ui {

// Qt's file dialog keeps state that every Qt program of the user shares: as it is
// destroyed it writes the folder last visited, its history and its view to the user's
// settings (HKCU\Software\QtProject\OrganizationDefaults\FileDialog on Windows,
// QtProject.conf in the configuration folder elsewhere), always, whatever the program
// asks. This program writes nothing but the report the user saves, and its save dialog
// opens in the documents folder each time; so while one of these lives, the toolkit's
// own settings go where nothing is kept:
// - elsewhere than Windows, to Qt's resource tree: it is read-only, so no folder or
//   file for them can be made there (QSettings checks that before it writes), and none
//   is there to be read;
// - on Windows, where they are the registry's, the user's key of this process
//   (HKEY_CURRENT_USER) is a volatile key of the program's own, deleted with all that
//   was written into it when this ends. Only while the dialog is made and destroyed:
//   the shell's own dialog reads the user's key while it is open.
class UnsavedToolkitSettings {
public:
    UnsavedToolkitSettings();
    // Not trivial on Windows, where it restores the user's key.
    ~UnsavedToolkitSettings(); // NOLINT(performance-trivially-destructible)
    UnsavedToolkitSettings(const UnsavedToolkitSettings&) = delete;
    UnsavedToolkitSettings& operator=(const UnsavedToolkitSettings&) = delete;

private:
#ifdef Q_OS_WIN
    HKEY sink_ = nullptr;
#endif
};

} // namespace ui

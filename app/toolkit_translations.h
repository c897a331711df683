// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Qt's own texts (standard buttons, the boxes' details button, the fields' context
// menus) in Russian, as every other text of the window is, whatever language the
// session is in: from the translations built into the program (Windows, which has no
// Qt of its own) or else those installed with Qt. Missing files leave them in English.

#include <QTranslator>

namespace ui {

// Installed for as long as the object lives; make it after the application and
// before the first window.
class ToolkitTranslations {
public:
    ToolkitTranslations();
    ~ToolkitTranslations();
    ToolkitTranslations(const ToolkitTranslations&) = delete;
    ToolkitTranslations& operator=(const ToolkitTranslations&) = delete;

private:
    QTranslator translator_;
    bool installed_ = false;
};

} // namespace ui

#pragma once

// Qt's own texts (standard buttons, the fields' context menus) in the user's
// language, from those built into the program (Windows, which has no Qt of its own)
// or else those installed with Qt. Missing files leave them in English; the
// program's own texts are Russian regardless.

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

#include "ui/toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace ui {

ToolkitTranslations::ToolkitTranslations() {
    if (translator_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installed_ = QCoreApplication::installTranslator(&translator_);
    }
}

ToolkitTranslations::~ToolkitTranslations() {
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
    }
}

} // namespace ui

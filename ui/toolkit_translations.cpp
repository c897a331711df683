/*
 * Loads the first qtbase translation found for the default locale and keeps it installed until
 * destruction, removing it only if installing succeeded.
 */
#include "ui/toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace ui {

ToolkitTranslations::ToolkitTranslations() {
    for (const QString& folder :
         {QStringLiteral(":/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        // For ru_RU, load tries qtbase_ru_RU, then shorter names such as qtbase_ru.
        if (translator_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            installed_ = QCoreApplication::installTranslator(&translator_);
            return;
        }
    }
}

ToolkitTranslations::~ToolkitTranslations() {
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
    }
}

} // namespace ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "app/toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace ui {

ToolkitTranslations::ToolkitTranslations() {
    // Russian, not the session's language: an English «OK» or «Show Details…» in a
    // box whose every other word is Russian reads as a fault.
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    for (const QString& folder :
         {QStringLiteral(":/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (translator_.load(russian, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "app/bundled_fonts.h"

#include <QDirIterator>
#include <QFontDatabase>

namespace ui {

void loadBundledFonts() {
    QDirIterator fonts(QStringLiteral(":/fonts"), QDir::Files);
    while (fonts.hasNext()) {
        QFontDatabase::addApplicationFont(fonts.next());
    }
}

} // namespace ui

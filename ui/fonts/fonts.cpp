// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/fonts/fonts.h"

#include <QStringList>

namespace ui {
namespace {

QFont designFont(int pixelHeight) {
    QFont font;
    font.setFamilies({QString::fromLatin1(MetricCompatibleFamily),
                      QString::fromLatin1(MetricCompatibleFallback)});
    // Pixel heights, as the design gives them, so that the fixed places hold on any dpi
    // setting; Qt still scales them on a high-density screen.
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

QFont baseFont() {
    return designFont(11);
}

QFont controlFont() {
    return designFont(16);
}

} // namespace ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/widgets/condensed_font.h"

#include <QFontMetricsF>

#include <cmath>

namespace ui {
namespace {

// Narrower than this the letters stop looking like the rest of the window's.
constexpr int NarrowestStretch = 75;

} // namespace

QFont condensedToFit(const QFont& font, const QString& text, qreal width) {
    const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
    // Nothing to fit (no text, or none that takes room), or it fits as it is.
    if (!(natural > 0) || natural <= width) {
        return font;
    }
    QFont condensed = font;
    // The advance shrinks about in proportion; the loop takes the last rounding. The
    // proportion is clamped before it becomes an int: a width of no room or NaN gives
    // the narrowest letters.
    const qreal proportional = std::floor(100 * width / natural);
    int stretch =
        proportional > NarrowestStretch ? static_cast<int>(proportional) : NarrowestStretch;
    for (;; --stretch) {
        condensed.setStretch(stretch);
        if (stretch == NarrowestStretch ||
            QFontMetricsF(condensed).horizontalAdvance(text) <= width) {
            return condensed;
        }
    }
}

} // namespace ui

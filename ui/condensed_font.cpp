#include "ui/condensed_font.h"

#include <QFontMetricsF>

#include <cmath>

namespace ui {
namespace {

// Narrower than this the letters stop looking like the rest of the window's.
constexpr int NarrowestStretch = 75;

} // namespace

QFont condensedToFit(const QFont& font, const QString& text, qreal width) {
    const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
    if (natural <= width) {
        return font;
    }
    QFont condensed = font;
    // The advance shrinks about in proportion; the loop takes the last rounding.
    int stretch = std::max(NarrowestStretch, int(std::floor(100 * width / natural)));
    for (;; --stretch) {
        condensed.setStretch(stretch);
        if (stretch == NarrowestStretch ||
            QFontMetricsF(condensed).horizontalAdvance(text) <= width) {
            return condensed;
        }
    }
}

} // namespace ui

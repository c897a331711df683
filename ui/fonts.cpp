#include "ui/fonts.h"

#include "ui/bundled_fonts.h"

#include <QStringList>

namespace ui {
namespace {

QFont designFont(int pixelHeight) {
    static const bool substituted = [] {
        loadBundledFonts();
        QFont::insertSubstitutions(
            QString::fromLatin1(DesignFontFamily),
            {QString::fromLatin1(MetricCompatibleFamily), QStringLiteral("Arial")});
        return true;
    }();
    (void)substituted;
#ifdef Q_OS_WIN // its own MS Sans Serif is a bitmap font: other widths, no high-density scaling
    QFont font(QString::fromLatin1(MetricCompatibleFamily));
#else
    QFont font(QString::fromLatin1(DesignFontFamily));
#endif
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

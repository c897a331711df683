/*
 * Registers each file directly under the :/fonts resource folder as an application font, without
 * descending into subfolders.
 */
#include "ui/bundled_fonts.h"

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

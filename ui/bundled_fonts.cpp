#include "ui/bundled_fonts.h"

#include <QDirIterator>
#include <QFontDatabase>

namespace ui {

void loadBundledFonts() {
    static const bool loaded = [] {
        QDirIterator fonts(QStringLiteral(":/fonts"), QDir::Files);
        while (fonts.hasNext()) {
            QFontDatabase::addApplicationFont(fonts.next());
        }
        return true;
    }();
    (void)loaded;
}

} // namespace ui

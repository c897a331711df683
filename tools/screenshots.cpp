// Renders both tabs of the window to PNG files, for the README and for a look at
// the window without a desktop: line-length-screenshots OUTPUT_DIR

#include "ui/bundled_fonts.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ui::loadBundledFonts();
    const QStringList arguments = QApplication::arguments();
    const QDir out(arguments.size() > 1 ? arguments.at(1) : QStringLiteral("."));
    ui::TForm1 window;
    window.show();
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("TabSheet"));
    if (tabs == nullptr) {
        std::fprintf(stderr, "the window has no pages to render\n");
        return 1;
    }
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        const QString file = out.filePath(QStringLiteral("tab%1.png").arg(tab + 1));
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

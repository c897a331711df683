// Starts as line-length does, and reports when its window is first painted.

#include "startup_probe.h"
#include "ui/main_window.h"
#include "ui/toolkit_translations.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ui::installToolkitTranslations(application);
    ui::TForm1 window;
    FirstPaintReporter reporter(&window);
    window.show();
    return QApplication::exec();
}

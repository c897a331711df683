// The yardstick: a bare Qt window with one label, built the same way.

#include "startup_probe.h"

#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Вариант1"));
    FirstPaintReporter reporter(&window);
    window.show();
    return QApplication::exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// Renders both tabs of the window and the conductor choice to PNG files, for the
// README and for a look at the window without a desktop:
// line-length-screenshots OUTPUT_DIR

#include "app/bundled_fonts.h"
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>

namespace {

// The conductor choice for a chain of three 1 000 m segments of Ex sensors, as the
// user adds them, with its thinnest passing conductor marked.
int renderConductorChoice(QWidget& window, const QDir& out) {
    auto* length = window.findChild<QLineEdit*>(QStringLiteral("Edit2"));
    auto* add = window.findChild<QPushButton*>(QStringLiteral("Button2"));
    auto* choose = window.findChild<QAction*>(QStringLiteral("chooseChainConductor"));
    if (length == nullptr || add == nullptr || choose == nullptr) {
        std::fprintf(stderr, "the window has no conductor choice to render\n");
        return 1;
    }
    // The figures in the format of the users' Russian regional settings, whatever the
    // session the screenshots are made in.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    length->setText(QStringLiteral("1000"));
    for (int i = 0; i < 3; ++i) {
        add->click();
    }
    choose->trigger();
    auto* dialog = window.findChild<QDialog*>(QStringLiteral("ConductorChoice"));
    if (dialog == nullptr) {
        std::fprintf(stderr, "the conductor choice did not open\n");
        return 1;
    }
    QApplication::processEvents();
    const QString file = out.filePath(QStringLiteral("conductors.png"));
    if (!dialog->grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

} // namespace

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
    return renderConductorChoice(window, out);
}

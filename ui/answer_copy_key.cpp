// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/answer_copy_key.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTabWidget>

namespace ui {

void addAnswerCopyKey(QTabWidget* tabs, const QList<const QLabel*>& lines) {
    auto* copy = new QAction(tabs);
    copy->setObjectName(QStringLiteral("copyAnswer"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // The page control's while the focus is anywhere in it: on the page in view, its
    // result line included, or on the tabs.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    tabs->addAction(copy);
    QObject::connect(copy, &QAction::triggered, tabs, [tabs, lines] {
        const QLabel* line = lines.value(tabs->currentIndex());
        // Before the tab's first answer there is nothing to copy, and the clipboard
        // keeps what the user put there.
        if (line != nullptr && !line->text().isEmpty()) {
            QGuiApplication::clipboard()->setText(line->text());
        }
    });
}

} // namespace ui

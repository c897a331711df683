// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/widgets/field_menu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <memory>

namespace ui {

// Replaces the field's own context menu handling with a handler that builds a fresh standard menu
// at each request and appends the given actions.
void addToFieldMenu(QLineEdit* field, const QList<QAction*>& actions) {
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    // The handler keeps plain pointers, so the actions must outlive the field's last menu.
    QObject::connect(field, &QWidget::customContextMenuRequested, field,
                     [field, actions](const QPoint& where) {
                         const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
                         menu->addSeparator();
                         menu->addActions(actions);
                         menu->exec(field->mapToGlobal(where));
                     });
}

} // namespace ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/widgets/accessible_roles.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace ui {
namespace {

constexpr const char* RoleProperty = "lineLengthAccessibleRole";

QAccessibleInterface* widgetInItsRole(const QString& /*className*/, QObject* object) {
    if (!object->isWidgetType()) {
        return nullptr;
    }
    const QVariant role = object->property(RoleProperty);
    if (!role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void presentAs(QWidget* widget, QAccessible::Role role) {
    // The factory installed last is asked first, before Qt's own for its widgets: this
    // one answers only for a widget given a role of its own here, and leaves every other
    // object to Qt.
    static const bool installed = [] {
        QAccessible::installFactory(&widgetInItsRole);
        return true;
    }();
    static_cast<void>(installed);
    widget->setProperty(RoleProperty, static_cast<int>(role));
}

} // namespace ui

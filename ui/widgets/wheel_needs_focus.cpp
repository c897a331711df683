// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/widgets/wheel_needs_focus.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>

namespace ui {
namespace {

// The nearest scroll area the control lies in, or none.
QAbstractScrollArea* enclosingScrollArea(QWidget* control) {
    for (QWidget* up = control->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(up)) {
            return area;
        }
    }
    return nullptr;
}

} // namespace

WheelNeedsFocus::WheelNeedsFocus(QObject* parent) : QObject(parent) {}

void WheelNeedsFocus::install(std::initializer_list<QWidget*> controls, QObject* parent) {
    auto* filter = new WheelNeedsFocus(parent);
    for (QWidget* control : controls) {
        // The toolkit would focus a list under a turning wheel before any filter saw it.
        if (control->focusPolicy() == Qt::WheelFocus) {
            control->setFocusPolicy(Qt::StrongFocus);
        }
        control->installEventFilter(filter);
    }
}

bool WheelNeedsFocus::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::Wheel || control == nullptr || control->hasFocus()) {
        return false;
    }
    // The page scrolls through its scroll area's viewport, as a wheel over blank space
    // of the page does; handed on here rather than by propagation, which the toolkit
    // gives only to the events of the window system.
    if (QAbstractScrollArea* area = enclosingScrollArea(control)) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        QWidget* viewport = area->viewport();
        QWheelEvent onPage(viewport->mapFromGlobal(wheel->globalPosition()),
                           wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                           wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                           wheel->source(), wheel->pointingDevice());
        QCoreApplication::sendEvent(viewport, &onPage);
    }
    return true;
}

} // namespace ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/widgets/wiring_picture_view.h"

#include "ui/widgets/accessible_roles.h"

#include <QPainter>

namespace ui {

WiringPictureView::WiringPictureView(Drawing drawing, QWidget* parent)
    : QWidget(parent), drawing_(std::move(drawing)) {
    presentAs(this, QAccessible::Graphic);
}

void WiringPictureView::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (image_.isNull() || image_.devicePixelRatio() != ratio) {
        image_ = drawing_(ratio);
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image_);
}

} // namespace ui

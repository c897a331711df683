// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace ui {

// Shows a drawing at natural size from its top-left corner, clipped to the widget;
// redrawn when the widget moves to a screen of another density.
class WiringPictureView : public QWidget {
    Q_OBJECT

public:
    using Drawing = std::function<QImage(qreal)>;

    explicit WiringPictureView(Drawing drawing, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Drawing drawing_;
    QImage image_;
};

} // namespace ui

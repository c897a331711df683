// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/widgets/screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace ui {
namespace {

// One axis: the extent cut to the area's, then moved in only as far as it must. A frame
// as long as the area starts at the area's start, so the title bar is always on screen.
std::pair<int, int> fitSpan(int start, int length, int areaStart, int areaLength) {
    const int fitted = std::min(length, areaLength);
    return {std::clamp(start, areaStart, areaStart + areaLength - fitted), fitted};
}

QMargins frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace

QRect fitFrameToArea(const QRect& frame, const QRect& area) {
    const auto [left, width] = fitSpan(frame.left(), frame.width(), area.left(), area.width());
    const auto [top, height] = fitSpan(frame.top(), frame.height(), area.top(), area.height());
    return {left, top, width, height};
}

QRect fitFrameToArea(const QRect& frame, const QRect& area, QSize scrollBars) {
    const QRect fitted = fitFrameToArea(frame, area);
    const bool cutWide = fitted.width() < frame.width();
    const bool cutTall = fitted.height() < frame.height();
    if (cutWide == cutTall) {
        return fitted;
    }
    const QRect grown(frame.topLeft(), cutTall ? frame.size() + QSize(scrollBars.width(), 0)
                                               : frame.size() + QSize(0, scrollBars.height()));
    const QRect refitted = fitFrameToArea(grown, area);
    // Grown by less than a whole bar, the window would still need the second bar.
    const bool roomForTheBar =
        cutTall ? refitted.width() == grown.width() : refitted.height() == grown.height();
    return roomForTheBar ? refitted : fitted;
}

QScrollArea* scrollingClientArea(QWidget* content) {
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("ClientScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    // Scrolled by its bars, the wheel and the focus moving into view; never a stop of
    // its own in the tab order.
    area->setFocusPolicy(Qt::NoFocus);
    // Not resizable: the content keeps its size, and the window's own background shows
    // beside it when the window is made larger.
    area->setWidgetResizable(false);
    area->setWidget(content);
    return area;
}

ScreenFit::ScreenFit(QWidget* window, const QAbstractScrollArea* scrolling, QPoint position,
                     QSize clientSize, QMargins assumedFrame)
    : QObject(window), window_(window), scrolling_(scrolling), position_(position),
      clientSize_(clientSize) {
    place(assumedFrame);
    window->installEventFilter(this);
}

void ScreenFit::place(const QMargins& frame) {
    const QScreen* screen = QGuiApplication::screenAt(position_);
    if (screen == nullptr) {
        screen = window_->screen();
    }
    const QRect designed(position_, clientSize_.grownBy(frame));
    // The bars as the style draws them for this window, style sheets included.
    const QSize bars(scrolling_->verticalScrollBar()->sizeHint().width(),
                     scrolling_->horizontalScrollBar()->sizeHint().height());
    const QRect fitted = fitFrameToArea(designed, screen->availableGeometry(), bars);
    const QSize client = fitted.marginsRemoved(frame).size();
    if (window_->isVisible() && fitted == window_->frameGeometry() && client == window_->size()) {
        return;
    }
    window_->resize(client);
    window_->move(fitted.topLeft());
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    // The window system frames the window some time after it is shown; the first move,
    // resize or activation that comes with a frame tells how large it really is, and the
    // window is placed once more for it. Later moves are the user's.
    const QEvent::Type type = event->type();
    if (watched == window_ && window_->isVisible() &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate)) {
        const QMargins frame = frameMargins(*window_);
        if (!frame.isNull()) {
            window_->removeEventFilter(this);
            place(frame);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui

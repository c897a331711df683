#include "ui/screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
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

ScreenFit::ScreenFit(QWidget* window, QPoint position, QSize clientSize, QMargins assumedFrame)
    : QObject(window), window_(window), position_(position), clientSize_(clientSize) {
    place(assumedFrame);
    window->installEventFilter(this);
}

void ScreenFit::place(const QMargins& frame) {
    const QScreen* screen = QGuiApplication::screenAt(position_);
    if (screen == nullptr) {
        screen = window_->screen();
    }
    const QRect designed(position_, clientSize_.grownBy(frame));
    const QRect fitted = fitFrameToArea(designed, screen->availableGeometry());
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

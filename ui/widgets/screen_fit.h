// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The window keeps the place and size it was designed with wherever the screen has room
// for them. On a smaller screen (the 1366 x 768 and 1024 x 768 of laptops and
// projectors) it is moved and cut to the screen's available area, title bar first, and
// its fixed layout scrolls inside it: the controls themselves never move or resize.
// Cut in one direction only, it grows in the other by the scroll bar's thickness where
// the screen has room, so that the one bar takes nothing from the layout's other extent
// and the user meets one scroll bar, not two.

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QAbstractScrollArea;
class QScrollArea;
class QWidget;

namespace ui {

// `frame` moved and cut to lie within `area`; along each axis it stays as it is where it fits.
QRect fitFrameToArea(const QRect& frame, const QRect& area);
// The same, and where that cuts the frame along one axis only, the frame grown along the
// other by the thickness of the bar that scrolls the cut one (`scrollBars`: the vertical
// bar's width, the horizontal bar's height), if the area has room for all of it.
QRect fitFrameToArea(const QRect& frame, const QRect& area, QSize scrollBars);

// `content` at its own fixed size, in a frameless scroll area that shows scroll bars only
// while the window is smaller than the content.
QScrollArea* scrollingClientArea(QWidget* content);

// Places a top-level window, its frame's top-left at `position` and its client area of
// `clientSize`, or fitted to the screen with room for the bars of `scrolling`, the area
// the client scrolls in. Until the window system has framed the window its frame is
// taken to be `assumedFrame`; once the real one is known the window is fitted again if
// that frame does not fit. Owned by the window.
class ScreenFit : public QObject {
    Q_OBJECT

public:
    ScreenFit(QWidget* window, const QAbstractScrollArea* scrolling, QPoint position,
              QSize clientSize, QMargins assumedFrame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(const QMargins& frame);

    QWidget* window_;
    const QAbstractScrollArea* scrolling_;
    QPoint position_;
    QSize clientSize_;
};

} // namespace ui

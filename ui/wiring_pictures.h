// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The two wiring drawings: black lines on white, one bit per pixel, drawn by the
// program at the screen's own resolution so that they stay crisp on any display.

#include <QImage>
#include <QSize>

namespace ui {

// The drawings' size in device-independent pixels.
inline constexpr QSize WiringPictureSize{548, 224};

// Tab 1: every sensor at the far end of one cable of length Lmax.
QImage drawLumpedGroupPicture(qreal devicePixelRatio);
// Tab 2: a cable through a chain of sensors, L1 and C1 at the power unit, Cn at the
// far end, as the segment table counts them.
QImage drawChainPicture(qreal devicePixelRatio);

} // namespace ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The window's icon, which the desktop shows in its task bar and window list: the
// packaged 48-pixel icon, held in the program as its pixels. Read from the PNG file at
// start, it would make Qt load every image-format plugin first (a millisecond and a
// third of a megabyte); nothing else in the window reads an image file.

#include <QIcon>

namespace ui {

QIcon windowIcon();

} // namespace ui

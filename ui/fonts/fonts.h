// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The window's fonts. Its design names "MS Sans Serif", which Linux desktops lack;
// their usual fallback is too wide for the fixed places of the controls, so the window
// asks for Liberation Sans, which has Arial's metrics, and for Arial where that is
// missing. Naming them directly, rather than substituting them for the design's
// family, spares the font system a search for a family it does not have. Windows has
// the design's family only as a bitmap font and no Liberation Sans: there the program
// brings its own (see app/bundled_fonts.h).

#include <QFont>

namespace ui {

inline constexpr const char* MetricCompatibleFamily = "Liberation Sans";
inline constexpr const char* MetricCompatibleFallback = "Arial";

// The window's own font: 8 pt at 96 dpi, used by the page captions.
QFont baseFont();
// Every label, field, list, button and the table: 12 pt at 96 dpi, regular.
QFont controlFont();

} // namespace ui

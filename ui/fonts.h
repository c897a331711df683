#pragma once

// The window's fonts. Its design names "MS Sans Serif", which Linux desktops lack;
// their usual fallback is too wide for the fixed places of the controls, so the
// family maps to Liberation Sans, which has Arial's metrics. Windows has the family
// only as a bitmap font, so there Liberation Sans, built into the program, is used.

#include <QFont>

namespace ui {

inline constexpr const char* DesignFontFamily = "MS Sans Serif";
inline constexpr const char* MetricCompatibleFamily = "Liberation Sans";

// The window's own font: 8 pt at 96 dpi, used by the page captions.
QFont baseFont();
// Every label, field, list, button and the table: 12 pt at 96 dpi, regular.
QFont controlFont();

} // namespace ui

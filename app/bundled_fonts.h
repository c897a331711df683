// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Fonts built into the program, for systems that lack the metric-compatible family
// the fixed layout is measured in (Windows has no Liberation Sans).

namespace ui {

// Registers every font in the resource folder :/fonts; none there, nothing done. Call
// once, after the application object and before the first window.
void loadBundledFonts();

} // namespace ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Text that has to be read whole in a place of fixed width (a row number, the
// prompt before a field) is set a little narrower when it would not fit, rather
// than cut off or run under the next control.

#include <QFont>

namespace ui {

// font itself when text fits into width pixels, else the font condensed just enough.
QFont condensedToFit(const QFont& font, const QString& text, qreal width);

} // namespace ui

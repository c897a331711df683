// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/segment_length.h"

#include "calc/line_parameters.h"
#include "number_text/number_text.h"

namespace ui {

bool isSegmentLength(const QString& text) {
    return calc::isNonNegativeFinite(number_text::readSingle(text));
}

} // namespace ui

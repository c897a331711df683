// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// A number read from a field, a list or a table cell as a value the handler looks at:
// the number, or the conversion error that names the text the user must correct. The
// handler shows that error's box itself, and the window stays as it was.

#include "number_text/number_text.h"

#include <QString>

#include <variant>

namespace ui {

using NumberReading = std::variant<float, number_text::NumberConversionError>;

// A count, a length or a temperature: as number_text::readSingle reads it.
NumberReading readNumber(const QString& text);
// A resistance field's ohms per kilometre, as ohms per metre of one conductor.
NumberReading readResistance(const QString& text);

} // namespace ui

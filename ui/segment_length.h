#pragma once

// A segment length as the table takes it, from the length field or from a paste:
// read by the very conversion the chain check reads the rows with, so that a row the
// table holds is a row the check can read.

#include <QString>

namespace ui {

// Throws number_text::NumberConversionError on text the conversion cannot read. A readable length
// below zero describes no cable: false, and the table must not take it.
bool isSegmentLength(const QString& text);

} // namespace ui

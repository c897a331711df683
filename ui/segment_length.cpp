#include "ui/segment_length.h"

#include "calc/line_parameters.h"
#include "number_text/number_text.h"

namespace ui {

bool isSegmentLength(const QString& text) {
    return calc::isNonNegativeFinite(number_text::readSingle(text));
}

} // namespace ui

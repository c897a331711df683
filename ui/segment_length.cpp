#include "ui/segment_length.h"

#include "calc/line_parameters.h"
#include "ui/number_text.h"

namespace ui {

bool isSegmentLength(const QString& text) {
    return calc::isNonNegativeFinite(readSingle(text));
}

} // namespace ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// std::from_chars for the calculations' extended type, to all of its 64 bits.

#include "calc/line_parameters.h"

#include <charconv>

namespace number_text {

// The C-syntax number at [first, last): as std::from_chars, without hexadecimal, infinity
// or NaN, and whatever the C library's locale.
std::from_chars_result extendedFromChars(const char* first, const char* last,
                                         calc::Extended& value);

} // namespace number_text

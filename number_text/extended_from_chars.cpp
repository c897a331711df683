// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "number_text/extended_from_chars.h"

#if defined(__MINGW32__)
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <string>
#endif

namespace number_text {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

#if defined(__MINGW32__)

namespace {

// Far beyond any exponent the extended type can hold, and far from overflowing the
// arithmetic on it.
constexpr long long ExponentBound = 1'000'000'000;

} // namespace

std::from_chars_result extendedFromChars(const char* first, const char* last,
                                         calc::Extended& value) {
    // MinGW's libstdc++ reads long double only to double precision; its strtold reads all
    // 64 bits, but takes the decimal point from the C library's locale. So no point goes
    // into it: the digits go in as one whole number and the point as a shift of the
    // exponent, 12.5e3 as 125e2, and nothing in the text depends on the locale.
    const char* p = first;
    std::string number;
    if (p != last && *p == '-') {
        number += '-';
        ++p;
    }
    bool anyDigit = false;
    for (; p != last && isDigit(*p); ++p) {
        number += *p;
        anyDigit = true;
    }
    long long exponent = 0;
    if (p != last && *p == '.') {
        const char* q = p + 1;
        for (; q != last && isDigit(*q); ++q) {
            number += *q;
            --exponent;
            anyDigit = true;
        }
        if (anyDigit) {
            p = q;
        }
    }
    if (!anyDigit) {
        return {first, std::errc::invalid_argument};
    }
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool negative = q != last && *q == '-';
        if (q != last && (*q == '-' || *q == '+')) {
            ++q;
        }
        if (q != last && isDigit(*q)) {
            long long written = 0;
            for (; q != last && isDigit(*q); ++q) {
                written = std::min(written * 10 + (*q - '0'), ExponentBound);
            }
            exponent += negative ? -written : written;
            p = q;
        }
    }
    char digits[24];
    const auto [end, ec] = std::to_chars(std::begin(digits), std::end(digits), exponent);
    (void)ec; // 24 places hold any long long
    number += 'e';
    number.append(std::begin(digits), end);

    errno = 0;
    const calc::Extended parsed = std::strtold(number.c_str(), nullptr);
    if (errno == ERANGE) {
        return {p, std::errc::result_out_of_range};
    }
    value = parsed;
    return {p, std::errc()};
}

#else

std::from_chars_result extendedFromChars(const char* first, const char* last,
                                         calc::Extended& value) {
    // std::from_chars also reads "inf", "infinity" and "nan": no length is either.
    const char* p = first != last && *first == '-' ? first + 1 : first;
    if (p == last || !(isDigit(*p) || *p == '.')) {
        return {first, std::errc::invalid_argument};
    }
    return std::from_chars(first, last, value);
}

#endif

} // namespace number_text

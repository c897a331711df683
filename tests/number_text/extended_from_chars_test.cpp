// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "number_text/extended_from_chars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>
#include <string>
#include <system_error>

namespace {

// Runs number_text::extendedFromChars over a table of texts and checks what it reports: the error
// code, where reading stopped and the value stored. One test body serves accepted and refused
// texts alike, and the row's error decides whether the value must match or must be left untouched.
// Accepted rows may still end early, since reading stops at the first character that cannot
// continue the number.
struct ReadCase {
    std::string name;
    std::string text;
    std::errc error;
    // On the invalid_argument rows this is 0, even where a sign or a point came first; the
    // overflowing 1e5000 still counts all 6 characters.
    std::size_t consumed; // characters read, also on an error
    long double value;    // only where the text reads
};

// The text in C's quotes, so that a space or a sign at its ends shows, and the value
// with all 64 bits of its mantissa in decimal digits.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name << ": \"" << c.text << "\"; expected ";
    if (c.error == std::errc()) {
        *os << std::setprecision(std::numeric_limits<long double>::max_digits10) << c.value;
    } else {
        *os << (c.error == std::errc::invalid_argument ? "invalid_argument"
                                                       : "result_out_of_range");
    }
    *os << ", " << c.consumed << " characters read";
}

class ExtendedFromChars : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ExtendedFromChars, ReadsAllSixtyFourBitsOrRefuses) {
    const ReadCase& c = GetParam();
    // No row expects -1, so this start value shows both a success that stored nothing and a
    // refusal that stored something.
    long double value = -1.0L;
    const char* first = c.text.data();
    // The text is passed as a pointer range, so its length comes from size(); for the empty row
    // both pointers are equal.
    const auto [ptr, ec] = number_text::extendedFromChars(first, first + c.text.size(), value);
    EXPECT_EQ(ec, c.error);
    // ptr stands one past the last character read: for 0x10 it points at the x, which gives 1.
    EXPECT_EQ(static_cast<std::size_t>(ptr - first), c.consumed);
    if (c.error == std::errc()) {
        EXPECT_EQ(value, c.value);
        // -0.0 and 0.0 compare equal, so only the sign bit tells whether the minus of "-0" was
        // kept.
        EXPECT_EQ(std::signbit(value), std::signbit(c.value));
    } else {
        EXPECT_EQ(value, -1.0L) << "a refused text leaves the value alone";
    }
}

// A value-initialised errc is zero, which is how the from_chars family reports success.
constexpr std::errc ok{};
constexpr std::errc invalid = std::errc::invalid_argument;
constexpr std::errc outOfRange = std::errc::result_out_of_range;

// Expected values need the L suffix: without it 0.1 would be rounded to double first and 1e400
// would not fit. The last argument turns each row's name into the test's name, so names must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    BothBuilds, ExtendedFromChars,
    ::testing::Values(
        // 0.1 to all 64 bits, not the double nearest it.
        ReadCase{"TenthInExtended", "0.1", ok, 3, 0.1L},
        ReadCase{"FractionWithExponent", "12.5e2", ok, 6, 1250.0L},
        ReadCase{"SignedExponent", "1.5e+3", ok, 6, 1500.0L},
        ReadCase{"NegativeExponent", "25e-1", ok, 5, 2.5L},
        ReadCase{"CapitalExponent", "2E3", ok, 3, 2000.0L},
        ReadCase{"Negative", "-3.25", ok, 5, -3.25L}, ReadCase{"NegativeZero", "-0", ok, 2, -0.0L},
        ReadCase{"LeadingPoint", ".5", ok, 2, 0.5L}, ReadCase{"TrailingPoint", "5.", ok, 2, 5.0L},
        // Twenty digits a double cannot hold and a 64-bit significand can.
        ReadCase{"TwentyDigitsExactly", "12345678901234567890", ok, 20, 12345678901234567890.0L},
        ReadCase{"BeyondDoubleWithinExtended", "1e400", ok, 5, 1e400L},
        ReadCase{"ExponentWithoutDigitsStopsBeforeIt", "1e", ok, 1, 1.0L},
        ReadCase{"HexadecimalReadsOnlyItsZero", "0x10", ok, 1, 0.0L},
        ReadCase{"StopsAtALetter", "7a", ok, 1, 7.0L},
        ReadCase{"BeyondExtended", "1e5000", outOfRange, 6, 0.0L},
        ReadCase{"Empty", "", invalid, 0, 0.0L}, ReadCase{"PointAlone", ".", invalid, 0, 0.0L},
        ReadCase{"SignAlone", "-", invalid, 0, 0.0L},
        ReadCase{"LeadingPlus", "+1", invalid, 0, 0.0L},
        ReadCase{"LeadingBlank", " 1", invalid, 0, 0.0L},
        ReadCase{"Infinity", "inf", invalid, 0, 0.0L},
        ReadCase{"InfinitySpelledOut", "infinity", invalid, 0, 0.0L},
        ReadCase{"NegativeInfinity", "-INF", invalid, 0, 0.0L},
        ReadCase{"NotANumber", "nan", invalid, 0, 0.0L},
        ReadCase{"NotANumberWithPayload", "nan(1)", invalid, 0, 0.0L}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

} // namespace

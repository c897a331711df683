// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// What a calculation answers when the input describes no cable it can reckon with.
// The window shows every refusal as an input error; the reason is for whoever reads
// the code and the tests.

namespace calc {

enum class RefusalReason {
    // A count, length or resistance that is negative or not finite: only a paste can
    // bring one, and no installation has it.
    NoSuchInput,
    // A cable without resistance (or one so small that the length overflows): every
    // length would do, so there is no longest one to give.
    NoLongestLength,
};

struct Refusal {
    RefusalReason reason;
    friend bool operator==(const Refusal&, const Refusal&) = default;
};

} // namespace calc

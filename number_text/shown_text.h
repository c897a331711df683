// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Text the user gave (a field, a pasted cell, a file name), quoted in one of the
// program's own sentences. Such text may hold characters that show nothing, or that
// reorder what is drawn around them: a right-to-left override pasted with a length
// would reverse the rest of the sentence, and a type name ending in an invisible
// mark would look like the name it is not.

#include <QString>
#include <QStringView>

namespace number_text {

// The text as the user can read it in a message: every invisible character (controls,
// format characters such as direction marks, overrides, isolates and zero-width
// spaces, line and paragraph separators, unpaired surrogates, unassigned code points
// and the other default-ignorable ones) written out visibly as «[U+202E]», the whole
// isolated (U+2068 … U+2069) so that it cannot reorder the sentence it stands in.
// Cut, with «…» after it, where what is shown would pass `limit` characters; never
// in the middle of a character.
QString shownText(QStringView text, qsizetype limit = -1);

// The text as a box quotes it: by its first 40 characters as shown, which keeps the
// box on the screen whatever was pasted, and where that cuts it, its first 5,000
// for the box's details (laying out megabytes there would take minutes).
struct BoxQuote {
    QString text;
    QString details; // empty when the quote is whole
};
BoxQuote boxQuote(QStringView text);

} // namespace number_text

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The user's text as a message quotes it: what shows nothing or reorders the sentence
// is written out, and the whole is isolated from the sentence around it.

#include "number_text/shown_text.h"

#include <QString>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Case {
    const char* name;
    QString text;
    qsizetype limit;
    QString shown; // between the isolates, and the cut mark if any
};

// A text as a failing case prints it: in quotes, every character that shows nothing or
// could pass for another (a format character, a control, a space other than U+0020)
// written as \u{…}, and a long one by its start and its length, on one line.
std::string printable(const QString& text) {
    constexpr qsizetype Shown = 60;
    std::string out = "\"";
    const QString start = text.left(Shown);
    for (qsizetype i = 0; i < start.size(); ++i) {
        char32_t point = start[i].unicode();
        if (start[i].isHighSurrogate() && i + 1 < start.size() && start[i + 1].isLowSurrogate()) {
            point = QChar::surrogateToUcs4(start[i], start[i + 1]);
            ++i;
        }
        const bool plain = !QChar::isSurrogate(point) && QChar::isPrint(point) &&
                           (QChar::category(point) != QChar::Separator_Space || point == U' ') &&
                           point != U'"' && point != U'\\';
        out += plain ? QString::fromUcs4(&point, 1).toStdString()
                     : "\\u{" +
                           QString::number(static_cast<uint>(point), 16).toUpper().toStdString() +
                           "}";
    }
    out += '"';
    if (text.size() > Shown) {
        out += "… (" + std::to_string(text.size()) + " UTF-16 units)";
    }
    return out;
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name << ": " << printable(c.text) << ", limit " << c.limit << "; expected "
        << printable(c.shown);
}

const QString Open = QStringLiteral("\u2068");
const QString Close = QStringLiteral("\u2069");

// Wrapped in the isolates, with the cut mark after the closing one.
QString isolated(const QString& inner, bool cut = false) {
    return Open + inner + Close + (cut ? QStringLiteral("…") : QString());
}

class ShownText : public testing::TestWithParam<Case> {};

TEST_P(ShownText, IsReadableAndIsolated) {
    const Case& c = GetParam();
    EXPECT_EQ(number_text::shownText(c.text, c.limit).toStdString(), c.shown.toStdString());
}

const QString Type = QStringLiteral("ЛУМ-7-XX");

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ShownText, testing::Values(
    Case{"plain", Type, -1, isolated(Type)},
    Case{"empty", QString(), -1, isolated(QString())},
    Case{"spaces_kept", QStringLiteral(" 1\u00a0000 "), -1, isolated(QStringLiteral(" 1\u00a0000 "))},
    Case{"right_to_left_override", QStringLiteral("\u202e100 м"), -1, isolated(QStringLiteral("[U+202E]100 м"))},
    Case{"right_to_left_mark_after_a_name", Type + QStringLiteral("\u200f"), -1, isolated(Type + QStringLiteral("[U+200F]"))},
    Case{"isolates", QStringLiteral("a\u2066b\u2067c\u2068d\u2069e"), -1, isolated(QStringLiteral("a[U+2066]b[U+2067]c[U+2068]d[U+2069]e"))},
    Case{"embedding_and_pop", QStringLiteral("\u202b5\u202c"), -1, isolated(QStringLiteral("[U+202B]5[U+202C]"))},
    Case{"zero_width_space", QStringLiteral("1\u200b5"), -1, isolated(QStringLiteral("1[U+200B]5"))},
    Case{"byte_order_mark", QStringLiteral("\ufeff5"), -1, isolated(QStringLiteral("[U+FEFF]5"))},
    Case{"control_characters", QStringLiteral("5\u0007\t\r"), -1, isolated(QStringLiteral("5[U+0007][U+0009][U+000D]"))},
    Case{"nul", QString(QChar(u'\0')) + QStringLiteral("5"), -1, isolated(QStringLiteral("[U+0000]5"))},
    Case{"line_separator", QStringLiteral("1\u20282"), -1, isolated(QStringLiteral("1[U+2028]2"))},
    Case{"variation_selector", Type + QStringLiteral("\ufe0f"), -1, isolated(Type + QStringLiteral("[U+FE0F]"))},
    Case{"tag_character", QStringLiteral("5") + QString::fromUcs4(U"\U000E0041"), -1, isolated(QStringLiteral("5[U+E0041]"))},
    Case{"letters_outside_the_basic_plane", QString::fromUcs4(U"\U0001D7CF"), -1, isolated(QString::fromUcs4(U"\U0001D7CF"))},
    Case{"unpaired_surrogate", QString(QChar(0xD800)) + QStringLiteral("5"), -1, isolated(QStringLiteral("[U+D800]5"))},
    Case{"right_to_left_letters_kept", QStringLiteral("שלום"), -1, isolated(QStringLiteral("שלום"))},
    Case{"within_the_limit", QStringLiteral("12345"), 5, isolated(QStringLiteral("12345"))},
    Case{"cut_at_the_limit", QStringLiteral("123456"), 5, isolated(QStringLiteral("12345"), true)},
    Case{"cut_counts_what_is_shown", QStringLiteral("12\u202e45"), 8, isolated(QStringLiteral("12"), true)},
    Case{"cut_keeps_a_pair_whole", QStringLiteral("1") + QString::fromUcs4(U"\U0001D7CF"), 2, isolated(QStringLiteral("1"), true)},
    Case{"huge_text_cut_short", QStringLiteral("7").repeated(1 << 20), 200, isolated(QStringLiteral("7").repeated(200), true)}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace

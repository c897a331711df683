// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// Numbers with the digit groups a spreadsheet writes, read by the locale's own rules:
// what the text becomes for the conversion of every length, or that it is refused.

#include "number_text/digit_groups.h"
#include "number_text/number_text.h"

#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct Case {
    const char* name;
    QLocale locale;
    QString text;
    std::optional<QString> ungrouped; // nullopt: refused
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class DigitGroups : public testing::TestWithParam<Case> {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(DigitGroups, ReadByTheLocalesRules) {
    const Case& c = GetParam();
    QLocale::setDefault(c.locale);
    if (!c.ungrouped) {
        try {
            const QString taken = number_text::withoutDigitGroups(c.text);
            ADD_FAILURE() << "taken as " << taken.toStdString();
        } catch (const number_text::NumberConversionError& error) {
            // The refusal quotes what the user pasted, not a text the user never saw.
            EXPECT_EQ(error.text().toStdString(), c.text.toStdString());
        }
        return;
    }
    const QString ungrouped = number_text::withoutDigitGroups(c.text);
    EXPECT_EQ(ungrouped.toStdString(), c.ungrouped->toStdString());
}

// What is taken reads as the same number the grouped text means, with the conversion
// every length goes through (which refuses a group separator of its own).
TEST(DigitGroupsRead, TakenTextReadsAsTheGroupedNumber) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(
        number_text::readSingle(number_text::withoutDigitGroups(QStringLiteral("1\u00a0500,50"))),
        1500.5f);
    EXPECT_THROW(number_text::readSingle(QStringLiteral("1\u00a0500,50")),
                 number_text::NumberConversionError);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(number_text::readSingle(number_text::withoutDigitGroups(QStringLiteral("1.500"))),
              1500.0f);
    QLocale::setDefault(QLocale::c());
}

// Every length the program shows, copied into a sheet as text and pasted back, is taken
// as the number it shows, in each locale's own digits, separators and grouping.
TEST(DigitGroupsRead, ShownLengthsPasteBack) {
    const QLocale locales[] = {
        QLocale(QLocale::Russian, QLocale::Russia),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::Hindi, QLocale::India),
        QLocale(QLocale::Spanish, QLocale::Spain),
        QLocale(QLocale::Polish, QLocale::Poland),
        QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::Persian, QLocale::Iran),
    };
    const float lengths[] = {0.0f,      265.625f,     6500.0f,      21666.664f,
                             650000.0f, 1083333.375f, 123456792.0f, 3.4028235e38f};
    for (const float length : lengths) {
        QLocale::setDefault(QLocale::c());
        const float plain = number_text::readSingle(number_text::formatLength(length));
        for (const QLocale& locale : locales) {
            QLocale::setDefault(locale);
            const QString shown = number_text::formatLength(length);
            try {
                EXPECT_EQ(number_text::readSingle(number_text::withoutDigitGroups(shown)), plain)
                    << shown.toStdString();
            } catch (const number_text::NumberConversionError&) {
                ADD_FAILURE() << "refused: " << shown.toStdString();
            }
        }
    }
    QLocale::setDefault(QLocale::c());
}

const QLocale Russian(QLocale::Russian, QLocale::Russia);
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale English(QLocale::English, QLocale::UnitedStates);
// In twos after the first three; and a minimum of two digits before a group.
const QLocale Hindi(QLocale::Hindi, QLocale::India);
const QLocale Spanish(QLocale::Spanish, QLocale::Spain);

QString s(const char16_t* text) {
    return QString::fromUtf16(text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DigitGroups, testing::Values(
    // Calc's «1 500,50» (Ctrl+Shift+1) and Excel's: a no-break space; newer locale data
    // writes the narrow one.
    Case{"ru_no_break_space", Russian, s(u"1\u00a0500,50"), s(u"1500,50")},
    Case{"ru_narrow_no_break_space", Russian, s(u"1\u202f500,50"), s(u"1500,50")},
    Case{"ru_millions", Russian, s(u"12\u00a0345\u00a0678"), s(u"12345678")},
    Case{"ru_both_spaces_in_one_number", Russian, s(u"1\u202f000\u00a0000"), s(u"1000000")},
    Case{"ru_negative_kept_for_the_table_to_refuse", Russian, s(u"-1\u00a0500"), s(u"-1500")},
    Case{"ru_exponent_after_the_groups", Russian, s(u"1\u00a0500e3"), s(u"1500e3")},
    Case{"ru_without_groups_as_it_stands", Russian, s(u"1500,50"), s(u"1500,50")},
    Case{"ru_letters_as_they_stand", Russian, s(u"abc"), s(u"abc")},
    // A plain space is no separator: the conversion refuses it as it stands.
    Case{"ru_plain_space_as_it_stands", Russian, s(u"1 500,50"), s(u"1 500,50")},
    Case{"ru_group_of_two", Russian, s(u"1\u00a050,5"), std::nullopt},
    Case{"ru_group_of_four", Russian, s(u"1\u00a05000"), std::nullopt},
    Case{"ru_leading_group_of_four", Russian, s(u"1234\u00a0567"), std::nullopt},
    Case{"ru_two_separators_in_a_row", Russian, s(u"1\u00a0\u00a0500"), std::nullopt},
    Case{"ru_separator_before_the_digits", Russian, s(u"\u00a01\u00a0500"), std::nullopt},
    Case{"ru_separator_at_the_end", Russian, s(u"1\u00a0500\u00a0"), std::nullopt},
    Case{"ru_separator_in_the_fraction", Russian, s(u"1,500\u00a0000"), std::nullopt},
    Case{"ru_leading_zero", Russian, s(u"0\u00a0500"), std::nullopt},
    Case{"de_thousands", German, s(u"1.500"), s(u"1500")},
    Case{"de_thousands_and_decimals", German, s(u"1.500,5"), s(u"1500,5")},
    Case{"de_millions", German, s(u"1.234.567,89"), s(u"1234567,89")},
    // An English decimal point: no German group, refused rather than read as 15 or 150.
    Case{"de_one_and_a_half_is_ambiguous", German, s(u"1.5"), std::nullopt},
    Case{"de_two_decimals_is_ambiguous", German, s(u"1.50"), std::nullopt},
    Case{"de_zero_point_five_hundred", German, s(u"0.500"), std::nullopt},
    Case{"de_group_of_four", German, s(u"1.5000"), std::nullopt},
    Case{"de_group_of_two_between", German, s(u"12.34.567"), std::nullopt},
    Case{"de_english_number", German, s(u"1,500.5"), std::nullopt},
    Case{"de_no_break_space_is_no_german_group", German, s(u"1\u00a0500"), s(u"1\u00a0500")},
    Case{"en_thousands", English, s(u"1,500.5"), s(u"1500.5")},
    Case{"en_millions", English, s(u"1,234,567"), s(u"1234567")},
    Case{"en_german_decimal_comma", English, s(u"1,5"), std::nullopt},
    Case{"en_group_of_two_between", English, s(u"1,50,000"), std::nullopt},
    Case{"en_comma_after_the_point", English, s(u"1.500,5"), std::nullopt},
    Case{"hi_lakhs", Hindi, s(u"12,34,567.5"), s(u"1234567.5")},
    Case{"hi_thousands_the_english_way", Hindi, s(u"1,234,567"), std::nullopt},
    Case{"es_four_digits_grouped_as_well", Spanish, s(u"6.500"), s(u"6500")}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// Whatever a user types or pastes, the conversion gives a finite number or its own
// conversion error, in each of the locales our users have, also once a paste's digit
// groups are taken out; a length it reads formats back to text with two decimals,
// which pastes back in.

#include "number_text/digit_groups.h"
#include "number_text/number_text.h"

#include <QLocale>
#include <QString>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void checkFormatted(float value, const QLocale& locale) {
    if (!(value >= 0.0f)) {
        return; // the window shows no negative length
    }
    const QString text = number_text::formatLength(value);
    const qsizetype point = text.lastIndexOf(locale.decimalPoint());
    require(point > 0 && text.size() - point - locale.decimalPoint().size() == 2);
    // Copied into a sheet and pasted back, the shown length is taken, groups and all.
    require(number_text::readSingle(number_text::withoutDigitGroups(text)) >= 0.0f);
}

// A pasted length loses its digit groups or is refused by its own text, and what is
// left is read as any typed text is.
void checkPasted(const QString& text) {
    try {
        const QString ungrouped = number_text::withoutDigitGroups(text);
        require(ungrouped.size() <= text.size());
        try {
            require(std::isfinite(number_text::readSingle(ungrouped)));
        } catch (const number_text::NumberConversionError& error) {
            require(error.text() == ungrouped);
        }
    } catch (const number_text::NumberConversionError& error) {
        require(error.text() == text);
    }
}

} // namespace

// The C library in the users' Russian locale, as Qt leaves it in the program, so that
// a conversion that leans on it fails here too.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr) {
        std::fputs("fuzz_number_text: the ru_RU.UTF-8 locale is not generated\n", stderr);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QLocale locales[] = {
        QLocale(QLocale::Russian, QLocale::Russia),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
        // Signs, exponents, digits and groupings of other kinds.
        QLocale(QLocale::Swedish, QLocale::Sweden),
        QLocale(QLocale::Persian, QLocale::Iran),
        QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::Hebrew, QLocale::Israel),
        QLocale(QLocale::Hindi, QLocale::India),
        QLocale(QLocale::Spanish, QLocale::Spain),
    };
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QLocale& locale : locales) {
        QLocale::setDefault(locale);
        try {
            const float value = number_text::readSingle(text);
            require(std::isfinite(value));
            checkFormatted(value, locale);
        } catch (const number_text::NumberConversionError& error) {
            require(error.text() == text && !error.message().isEmpty());
        }
        try {
            require(std::isfinite(number_text::readResistancePerMetre(text)));
        } catch (const number_text::NumberConversionError&) {
        }
        checkPasted(text);
    }
    return 0;
}

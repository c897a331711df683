// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "number_text/number_text.h"

#include "number_text/digit_groups.h"
#include "number_text/extended_from_chars.h"
#include "number_text/shown_text.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

namespace number_text {
namespace {

QLocale conversionLocale() {
    QLocale locale;
    // Under an English locale "1,000" must not quietly become a thousand.
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    return locale;
}

// Marks that set the direction of a sign in right-to-left text; they carry no value.
bool isDirectionMark(QChar c) {
    return c == u'\u200E' || c == u'\u200F' || c == u'\u061C';
}

QString withoutDirectionMarks(QString text) {
    text.removeIf(isDirectionMark);
    return text;
}

// The first of `forms` that `rest` starts with, by its length; 0 when none does.
qsizetype matchedLength(QStringView rest, std::initializer_list<QStringView> forms,
                        Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) {
    for (const QStringView form : forms) {
        if (!form.isEmpty() && rest.startsWith(form, sensitivity)) {
            return form.size();
        }
    }
    return 0;
}

// The same text in C syntax, for an extended-precision parse: every sign, exponent and
// digit the locale conversion accepts (the locale's own and the ASCII ones, U+2212, in
// any script's digits, with or without direction marks); nullopt for anything else.
std::optional<std::string> cSyntax(const QString& text, const QLocale& locale) {
    const QString decimal = locale.decimalPoint();
    const QString exponent = withoutDirectionMarks(locale.exponential());
    const QString minus = withoutDirectionMarks(locale.negativeSign());
    const QString plus = withoutDirectionMarks(locale.positiveSign());
    const QString bare = withoutDirectionMarks(text.trimmed());

    std::string out;
    for (qsizetype i = 0; i < bare.size();) {
        const QStringView rest = QStringView(bare).mid(i);
        if (const qsizetype n = matchedLength(rest, {decimal})) {
            out += '.';
            i += n;
        } else if (const qsizetype n = matchedLength(rest, {exponent, u"e"}, Qt::CaseInsensitive)) {
            out += 'e';
            i += n;
        } else if (const qsizetype n = matchedLength(rest, {minus, u"-", u"\u2212"})) {
            out += '-';
            i += n;
        } else if (const qsizetype n = matchedLength(rest, {plus, u"+"})) {
            out += '+';
            i += n;
        } else if (bare.at(i).digitValue() >= 0) {
            out += static_cast<char>('0' + bare.at(i).digitValue());
            ++i;
        } else {
            return std::nullopt;
        }
    }
    if (!out.empty() && out.front() == '+') {
        out.erase(0, 1); // from_chars takes no leading plus
    }
    return out;
}

// The text's value in extended precision, as the user's typed digits give it, not
// the double nearest to them: the lengths a user checks against depend on it. A text
// the locale reads but whose C form does not read is refused like any other, never
// taken from the double instead.
calc::Extended extendedValue(const QString& text) {
    const QLocale locale = conversionLocale();
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value)) {
        throw NumberConversionError(text);
    }
    const std::optional<std::string> c = cSyntax(text, locale);
    if (!c) {
        throw NumberConversionError(text);
    }
    calc::Extended extended = 0;
    const char* end = c->data() + c->size();
    const auto [ptr, ec] = extendedFromChars(c->data(), end, extended);
    if (ec != std::errc() || ptr != end || !std::isfinite(extended)) {
        throw NumberConversionError(text);
    }
    return extended;
}

// The exact decimal expansion of a float: all its digits, and how many of them stand
// before the decimal point ("0" counts as one). 160 places hold every float exactly,
// the smallest subnormal included.
struct ExactDecimal {
    std::string digits;
    std::ptrdiff_t integerLength = 0;
};

ExactDecimal exactDecimal(float metres) {
    // to_chars writes the C notation whatever the process's locale: the C library's
    // printf family would write the user's decimal comma once Qt has set the locale.
    char buffer[256];
    const auto [end, error] =
        std::to_chars(std::begin(buffer), std::end(buffer), static_cast<double>(metres),
                      std::chars_format::fixed, 160);
    if (error != std::errc()) {
        throw std::logic_error("the exact digits of a length do not fit their buffer");
    }
    const std::string exact(std::begin(buffer), end);
    const std::size_t point = exact.find('.');
    return {exact.substr(0, point) + exact.substr(point + 1), static_cast<std::ptrdiff_t>(point)};
}

struct Digits {
    std::string integer;
    std::string fraction;
};

// The digits rounded half away from zero at `decimals` places, which may be negative
// (rounding to tens and beyond) as long as at least one digit is kept.
Digits roundedDigits(const ExactDecimal& exact, int decimals) {
    const auto keep = static_cast<std::size_t>(exact.integerLength + decimals);
    std::string kept = exact.digits.substr(0, keep);
    if (exact.digits[keep] >= '5') {
        std::size_t i = keep;
        for (; i > 0 && kept[i - 1] == '9'; --i) {
            kept[i - 1] = '0';
        }
        if (i == 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[i - 1];
        }
    }
    // Put the kept digits back around the decimal point.
    Digits out;
    if (decimals >= 0) {
        const std::size_t integerLength = kept.size() - static_cast<std::size_t>(decimals);
        out.integer = kept.substr(0, integerLength);
        out.fraction = kept.substr(integerLength);
    } else {
        out.integer = kept + std::string(static_cast<std::size_t>(-decimals), '0');
    }
    const std::size_t firstNonZero = out.integer.find_first_not_of('0');
    out.integer = firstNonZero == std::string::npos ? "0" : out.integer.substr(firstNonZero);
    out.fraction.resize(2, '0');
    return out;
}

// Locales with digits of their own write them from their zero on.
QString localDigit(const QLocale& locale, char asciiDigit) {
    const QString zero = locale.zeroDigit();
    if (zero.size() != 1) {
        return QString(QLatin1Char(asciiDigit));
    }
    return QString(QChar(static_cast<char16_t>(zero.at(0).unicode() + (asciiDigit - '0'))));
}

} // namespace

NumberConversionError::NumberConversionError(const QString& text)
    : std::runtime_error("unreadable number: " + text.toStdString()), text_(text) {}

NumberConversionError NumberConversionError::inRow(int row) const {
    NumberConversionError error(text_);
    error.row_ = row;
    return error;
}

QString NumberConversionError::message() const {
    const QString place = row_ > 0 ? QStringLiteral("Строка %1: ").arg(row_) : QString();
    if (text_.isEmpty()) {
        return place + (row_ > 0 ? QStringLiteral("длина не заполнена: введите число.")
                                 : QStringLiteral("Поле не заполнено: введите число."));
    }
    const QString quoted = boxQuote(text_).text;
    if (text_.trimmed().isEmpty()) {
        return place + QStringLiteral("«%1» не является числом: %2 только пробелы.")
                           .arg(quoted, row_ > 0 ? QStringLiteral("длина содержит")
                                                 : QStringLiteral("поле содержит"));
    }
    return place + QStringLiteral("«%1» не является допустимым числом.").arg(quoted);
}

QString NumberConversionError::details() const {
    return boxQuote(text_).details;
}

float readSingle(const QString& text) {
    const float value = static_cast<float>(extendedValue(text));
    if (!std::isfinite(value)) {
        throw NumberConversionError(text);
    }
    return value;
}

float readResistancePerMetre(const QString& text) {
    const float r = calc::resistancePerMetre(extendedValue(text));
    if (!std::isfinite(r)) {
        throw NumberConversionError(text);
    }
    return r;
}

QString formatLength(float metres) {
    if (!std::isfinite(metres) || metres < 0.0f) {
        throw std::invalid_argument("a cable length is finite and not negative");
    }
    // A negative zero (a zero-length cable may come out of the arithmetic so) is no
    // negative length: it reads as 0 without a sign.
    metres = std::fabs(metres);
    constexpr int significant = 8;
    constexpr int decimals = 2;
    const ExactDecimal exact = exactDecimal(metres);
    // At most 8 significant digits: fewer decimals, or none, for long numbers.
    const int places = std::min(decimals, significant - static_cast<int>(exact.integerLength));
    const Digits digits = roundedDigits(exact, places);

    const QLocale locale;
    const Grouping groups = grouping(locale);
    const std::string& integer = digits.integer;
    const auto length = static_cast<qsizetype>(integer.size());
    const bool grouped = groups.first > 0 && length >= groups.first + groups.least;
    QString text;
    for (qsizetype i = 0; i < length; ++i) {
        if (grouped && i > 0 && separatorBefore(groups, length - i)) {
            text += groups.separator;
        }
        text += localDigit(locale, integer[static_cast<std::size_t>(i)]);
    }
    text += locale.decimalPoint();
    for (const char digit : digits.fraction) {
        text += localDigit(locale, digit);
    }
    return text;
}

QString formatFigure(float value, int decimals) {
    return QLocale().toString(static_cast<double>(value), 'f', decimals);
}

QString formatVoltsAgainst(float volts, float limit) {
    for (int decimals = 2; decimals < 6; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        const double shown = std::round(static_cast<double>(volts) * scale) / scale;
        if ((shown > limit) == (volts > limit)) {
            return formatFigure(volts, decimals);
        }
    }
    return formatFigure(volts, 6);
}

} // namespace number_text

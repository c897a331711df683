#include "ui/number_text.h"

#include "ui/extended_from_chars.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

namespace ui {
namespace {

QLocale conversionLocale() {
    QLocale locale;
    // Under an English locale "1,000" must not quietly become a thousand.
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    return locale;
}

// The same text with the locale's symbols replaced by C ones, for an extended-precision
// parse; nullopt where a symbol has no C counterpart.
std::optional<std::string> cSyntax(const QString& text, const QLocale& locale) {
    const QString decimal = locale.decimalPoint();
    const QString exponent = locale.exponential();
    const QString minus = locale.negativeSign();
    const QString plus = locale.positiveSign();
    const QString trimmed = text.trimmed();

    std::string out;
    for (qsizetype i = 0; i < trimmed.size();) {
        const QStringView rest = QStringView(trimmed).mid(i);
        if (rest.startsWith(decimal)) {
            out += '.';
            i += decimal.size();
        } else if (rest.startsWith(exponent, Qt::CaseInsensitive)) {
            out += 'e';
            i += exponent.size();
        } else if (rest.startsWith(minus)) {
            out += '-';
            i += minus.size();
        } else if (rest.startsWith(plus)) {
            out += '+';
            i += plus.size();
        } else if (trimmed.at(i).isDigit() && trimmed.at(i).digitValue() >= 0) {
            out += static_cast<char>('0' + trimmed.at(i).digitValue());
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
// the double nearest to them: the lengths a user checks against depend on it.
calc::Extended extendedValue(const QString& text) {
    const QLocale locale = conversionLocale();
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value)) {
        throw NumberConversionError(text);
    }
    if (const std::optional<std::string> c = cSyntax(text, locale)) {
        calc::Extended extended = 0;
        const char* end = c->data() + c->size();
        const auto [ptr, ec] = extendedFromChars(c->data(), end, extended);
        if (ec == std::errc() && ptr == end && std::isfinite(extended)) {
            return extended;
        }
    }
    return value;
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

namespace {

// Enough to recognise a pasted text by, short enough for one line of the box.
constexpr qsizetype QuotedLength = 40;

bool quotedInPart(const QString& text) {
    return text.size() > QuotedLength;
}

} // namespace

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
    const QString quoted = quotedInPart(text_) ? text_.left(QuotedLength) + QChar(u'…') : text_;
    if (text_.trimmed().isEmpty()) {
        return place + QStringLiteral("«%1» не является числом: %2 только пробелы.")
                           .arg(quoted, row_ > 0 ? QStringLiteral("длина содержит")
                                                 : QStringLiteral("поле содержит"));
    }
    return place + QStringLiteral("«%1» не является допустимым числом.").arg(quoted);
}

QString NumberConversionError::details() const {
    return quotedInPart(text_) ? text_ : QString();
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
    constexpr int significant = 8;
    constexpr int decimals = 2;
    const ExactDecimal exact = exactDecimal(metres);
    // At most 8 significant digits: fewer decimals, or none, for long numbers.
    const int places = std::min(decimals, significant - static_cast<int>(exact.integerLength));
    const Digits digits = roundedDigits(exact, places);

    const QLocale locale;
    const QString group = locale.groupSeparator();
    QString text;
    const std::string& integer = digits.integer;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0) {
            text += group;
        }
        text += localDigit(locale, integer[i]);
    }
    text += locale.decimalPoint();
    for (const char digit : digits.fraction) {
        text += localDigit(locale, digit);
    }
    return text;
}

} // namespace ui

#include "ui/number_text.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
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
        const auto [ptr, ec] = std::from_chars(c->data(), end, extended);
        if (ec == std::errc() && ptr == end && std::isfinite(extended)) {
            return extended;
        }
    }
    return value;
}

// Exact decimal digits of a float, rounded half away from zero at `decimals`
// places (which may be negative, rounding to tens and beyond). Returns the integer
// and fractional digit strings.
struct Digits {
    std::string integer;
    std::string fraction;
};

Digits roundedDigits(float metres, int decimals) {
    // 160 places hold every float exactly, the smallest subnormal included.
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%.160f", static_cast<double>(metres));
    const std::string exact(buffer);
    const std::size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1);
    const auto intLength = static_cast<std::ptrdiff_t>(point);

    const std::ptrdiff_t keep = intLength + decimals; // digits kept, counted from the left
    std::string kept;
    if (keep > 0) {
        kept = digits.substr(0, static_cast<std::size_t>(keep));
        const bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
        if (roundUp) {
            std::ptrdiff_t i = keep - 1;
            for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i) {
                kept[static_cast<std::size_t>(i)] = '0';
            }
            if (i < 0) {
                kept.insert(kept.begin(), '1');
            } else {
                ++kept[static_cast<std::size_t>(i)];
            }
        }
    } else {
        kept = "0";
    }
    // Put the kept digits back around the decimal point.
    const std::ptrdiff_t grownInt = static_cast<std::ptrdiff_t>(kept.size()) - decimals;
    Digits out;
    if (decimals >= 0) {
        out.integer = kept.substr(0, static_cast<std::size_t>(grownInt));
        out.fraction = kept.substr(static_cast<std::size_t>(grownInt));
    } else {
        out.integer = kept + std::string(static_cast<std::size_t>(-decimals), '0');
    }
    const std::size_t firstNonZero = out.integer.find_first_not_of('0');
    out.integer = firstNonZero == std::string::npos ? "0" : out.integer.substr(firstNonZero);
    out.fraction.resize(2, '0');
    return out;
}

int integerDigitCount(float metres) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::floor(static_cast<double>(metres)));
    const std::string whole(buffer);
    return whole == "0" ? 0 : static_cast<int>(whole.size());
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

QString NumberConversionError::message() const {
    if (text_.trimmed().isEmpty()) {
        return text_.isEmpty()
                   ? QStringLiteral("Поле не заполнено: введите число.")
                   : QStringLiteral("«%1» не является числом: поле содержит только пробелы.")
                         .arg(text_);
    }
    return QStringLiteral("«%1» не является допустимым числом.").arg(text_);
}

float readSingle(const QString& text) {
    const float value = static_cast<float>(extendedValue(text));
    if (!std::isfinite(value)) {
        throw NumberConversionError(text);
    }
    return value;
}

calc::Extended readExtended(const QString& text) {
    return extendedValue(text);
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
    // At most 8 significant digits: fewer decimals, or none, for long numbers.
    const int places = std::min(decimals, significant - std::max(integerDigitCount(metres), 1));
    Digits digits = roundedDigits(metres, places);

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

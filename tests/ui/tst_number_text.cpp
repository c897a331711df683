// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// Numbers in the user's regional format: what the fields accept, and how lengths read.

#include "number_text/number_text.h"
#include "russian_text.h"
#include "ui_test_main.h"
#include "window_texts.h"

#include <QLocale>
#include <QTest>

#include <bit>
#include <clocale>
#include <cmath>

using number_text::NumberConversionError;

namespace {

const QLocale Russian(QLocale::Russian, QLocale::Russia);
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);
// Other groupings: in twos after the first three, and no group for four digits.
const QLocale Hindi(QLocale::Hindi, QLocale::India);
const QLocale Spanish(QLocale::Spanish, QLocale::Spain);
const QLocale Polish(QLocale::Polish, QLocale::Poland);
// Signs and digits of their own.
const QLocale Swedish(QLocale::Swedish, QLocale::Sweden);
const QLocale Persian(QLocale::Persian, QLocale::Iran);
const QLocale Arabic(QLocale::Arabic, QLocale::Egypt);
const QLocale Hebrew(QLocale::Hebrew, QLocale::Israel);

// QCOMPARE takes floats as equal within a few parts in a million; a conversion is right
// only to the last bit, so the tests compare the bits.
quint32 bits(float value) {
    // Unlike `==`, this tells −0 from +0, so a row expecting 0.0f fails on a negative zero.
    return std::bit_cast<quint32>(value);
}

// Polish groups with a no-break space, written here as a plain one.
QString pl(const QString& text) {
    QString grouped = text;
    return grouped.replace(u' ', QChar(0x00a0));
}

} // namespace

// The number functions take no locale argument and follow `QLocale::setDefault`, so a test sets
// the default before it reads or formats a number. That default belongs to the whole process: a
// test that forgot it would get whatever was left there, after `cleanup` the C locale.
class NumberTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each row, passed or failed, so no row's locale reaches the next
    // one.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void formatsLengths_data();
    void formatsLengths();
    void readsNumbers_data();
    void readsNumbers();
    void readsEverySignTheLocaleAccepts_data();
    void readsEverySignTheLocaleAccepts();
    void negativeZeroShowsAsZero();
    void refusesWhatIsNotAFiniteNumber_data();
    void refusesWhatIsNotAFiniteNumber();
    void resistanceEntryKeepsExtendedPrecision();
    void sameAnswersWhateverTheCLibrarysLocale_data();
    void sameAnswersWhateverTheCLibrarysLocale();
    void conversionMessageQuotesTheText();
    void supplyVoltageStandsOnTheVerdictsSide_data();
    void supplyVoltageStandsOnTheVerdictsSide();
};

// The rows fit two limits: at most eight significant digits, and two decimals with halves going
// away from zero. 1083333.375 becomes 1083333.4 and reads 1 083 333,40; with the two decimals
// alone it would end in ,38.
void NumberTextTest::formatsLengths_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<float>("metres");
    QTest::addColumn<QString>("text");

    QTest::newRow("ru zero") << Russian << 0.0f << QStringLiteral("0,00");
    QTest::newRow("ru grouped") << Russian << 6500.0f << ru(QStringLiteral("6 500,00"));
    // The float nearest 5999.9995 is about 5999.99951; both decimals round up and the carry runs
    // through to 6000.
    QTest::newRow("ru float below 6000 rounds up")
        << Russian << 5999.9995f << ru(QStringLiteral("6 000,00"));
    // The float holds 21666.6640625 and gives ,66; a quotient of 21666.666… kept as a double would
    // give ,67.
    QTest::newRow("ru stored float, not double")
        << Russian << 21666.664f << ru(QStringLiteral("21 666,66"));
    QTest::newRow("ru just below a half")
        << Russian << 1015.62494f << ru(QStringLiteral("1 015,62"));
    // Rounding halves to even would give 265,62.
    QTest::newRow("ru exact half away from zero")
        << Russian << 265.625f << QStringLiteral("265,63");
    // The float nearest 0.005 is about 0.00499999989, so it rounds to 0 and not to 0,01.
    QTest::newRow("ru float of 0.005 is below the half")
        << Russian << 0.005f << QStringLiteral("0,00");
    QTest::newRow("ru eight significant digits")
        << Russian << 1083333.375f << ru(QStringLiteral("1 083 333,40"));
    QTest::newRow("ru eight integer digits")
        << Russian << 21666666.0f << ru(QStringLiteral("21 666 666,00"));
    // The carry adds a fifth integer digit, so the groups have to be set after rounding: the mark
    // stands after 10, not after 9.
    QTest::newRow("ru rounding carries into a new digit")
        << Russian << 9999.999f << ru(QStringLiteral("10 000,00"));
    // Floats just below 10^8 are 8 apart, so 99999999 cannot be held and the literal already is
    // 100000000.
    QTest::newRow("ru float of 99999999 is 10^8")
        << Russian << 99999999.0f << ru(QStringLiteral("100 000 000,00"));
    // The ninth digit, 2, is past the eight that are kept and shows as 0; the two decimals are
    // still written.
    QTest::newRow("ru beyond 10^8 keeps eight digits")
        << Russian << 123456792.0f << ru(QStringLiteral("123 456 790,00"));
    QTest::newRow("ru largest float")
        << Russian << 3.4028235e38f
        << ru(QStringLiteral("340 282 350 000 000 000 000 000 000 000 000 000 000,00"));
    QTest::newRow("en") << English << 1083333.375f << QStringLiteral("1,083,333.40");
    QTest::newRow("en small") << English << 4333.3335f << QStringLiteral("4,333.33");
    QTest::newRow("de") << German << 21666.664f << QStringLiteral("21.666,66");
    QTest::newRow("de millions") << German << 21666666.0f << QStringLiteral("21.666.666,00");
    QTest::newRow("hi thousands") << Hindi << 6500.0f << QStringLiteral("6,500.00");
    QTest::newRow("hi lakhs") << Hindi << 650000.0f << QStringLiteral("6,50,000.00");
    QTest::newRow("hi tens of lakhs") << Hindi << 4333333.5f << QStringLiteral("43,33,333.50");
    QTest::newRow("hi crores") << Hindi << 123456792.0f << QStringLiteral("12,34,56,790.00");
    QTest::newRow("es four digits ungrouped") << Spanish << 6500.0f << QStringLiteral("6500,00");
    QTest::newRow("es five digits grouped") << Spanish << 10000.0f << QStringLiteral("10.000,00");
    QTest::newRow("es six digits") << Spanish << 650000.0f << QStringLiteral("650.000,00");
    // Seven digits make groups of 1, 3 and 3. The single leading digit must still be split off:
    // what leaves 6500 whole is the length of the number, not of its first group.
    QTest::newRow("es millions, every group")
        << Spanish << 4333333.5f << QStringLiteral("4.333.333,50");
    QTest::newRow("pl four digits ungrouped") << Polish << 6500.0f << QStringLiteral("6500,00");
    QTest::newRow("pl six digits") << Polish << 650000.0f << pl(QStringLiteral("650 000,00"));
    QTest::newRow("pl millions, every group")
        << Polish << 4333333.5f << pl(QStringLiteral("4 333 333,50"));
    QTest::newRow("ar own digits") << Arabic << 6500.0f << QStringLiteral("٦٬٥٠٠٫٠٠");
}

void NumberTextTest::formatsLengths() {
    QFETCH(QLocale, locale);
    QFETCH(float, metres);
    QFETCH(QString, text);
    QLocale::setDefault(locale);
    QCOMPARE(number_text::formatLength(metres), text);
}

void NumberTextTest::readsNumbers_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");

    QTest::newRow("ru integer") << Russian << QStringLiteral("10") << 10.0f;
    QTest::newRow("ru comma") << Russian << QStringLiteral("12,5") << 12.5f;
    QTest::newRow("ru blanks around") << Russian << QStringLiteral(" 7 ") << 7.0f;
    QTest::newRow("ru leading separator") << Russian << QStringLiteral(",5") << 0.5f;
    QTest::newRow("ru exponent") << Russian << QStringLiteral("1,5e3") << 1500.0f;
    QTest::newRow("ru negative reads, the handler refuses it")
        << Russian << QStringLiteral("-3") << -3.0f;
    QTest::newRow("en point") << English << QStringLiteral("0.04") << 0.04f;
    QTest::newRow("de comma") << German << QStringLiteral("2,5") << 2.5f;
    // Far below the smallest float, about 1.4e-45, the result is +0 and no error; too large a
    // number, such as 1e39, is refused instead.
    QTest::newRow("underflow to zero") << English << QStringLiteral("1e-50") << 0.0f;
}

void NumberTextTest::readsNumbers() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(float, value);
    QLocale::setDefault(locale);
    QCOMPARE(bits(number_text::readSingle(text)), bits(value));
}

// Every row's text is 1 + 2^-24 + 2^-60 (or its negative) in the locale's own or its
// accepted signs: just above the midpoint between 1 and the next float in extended
// precision, exactly on it as a double, whose tie would round down to 1. So a value
// quietly taken from the double shows.
const QString JustAboveTheMidpoint = QStringLiteral("1.0000000596046447763");

// The text with the locale's decimal point and, when `ownDigits`, its own digits.
QString written(const QLocale& locale, QString text, bool ownDigits) {
    // Done for each row, so a row with ASCII digits still carries the locale's own decimal point.
    text.replace(u'.', locale.decimalPoint());
    if (ownDigits) {
        for (QChar& c : text) {
            if (c >= u'0' && c <= u'9') {
                // Relies on the locale's ten digits standing in a row from its zero: for Persian,
                // 5 becomes U+06F0 + 5 = U+06F5.
                c = QChar(static_cast<char16_t>(locale.zeroDigit().at(0).unicode() +
                                                (c.unicode() - u'0')));
            }
        }
    }
    return text;
}

void NumberTextTest::readsEverySignTheLocaleAccepts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");

    // 1 + 2^-23, the float just above 1. The text lies past the middle of that gap, so rounding it
    // once, straight to float, lands here.
    const float above = std::nextafter(1.0f, 2.0f);
    const QString number = JustAboveTheMidpoint;
    // The same digits with the point moved one place right. An exponent of −1 brings the value
    // back to the number above, so an exponent sign that was lost or misread shows up as a wrong
    // result.
    const QString tenfold = QStringLiteral("10.000000596046447763");
    // Texts are kept here with ASCII digits and a point, and `written` turns them into the
    // locale's form as the row is added; signs and exponent letters go through unchanged.
    struct Row {
        const char* name;
        QLocale locale;
        QString text;
        bool ownDigits;
        float value;
    };
    const Row rows[] = {
        {"sv own minus", Swedish, QStringLiteral("\u2212") + number, false, -above},
        {"sv ASCII minus", Swedish, QStringLiteral("-") + number, false, -above},
        {"sv plus", Swedish, QStringLiteral("+") + number, false, above},
        {"sv capital E, own minus", Swedish, tenfold + QStringLiteral("E\u22121"), false, above},
        {"sv capital E, ASCII minus", Swedish, tenfold + QStringLiteral("E-1"), false, above},
        {"fa own digits", Persian, number, true, above},
        {"fa ASCII minus", Persian, QStringLiteral("-") + number, true, -above},
        {"fa U+2212 minus", Persian, QStringLiteral("\u2212") + number, true, -above},
        {"fa e exponent", Persian, tenfold + QStringLiteral("e-1"), false, above},
        {"ar own digits", Arabic, number, true, above},
        {"ar ASCII minus", Arabic, QStringLiteral("-") + number, true, -above},
        {"ar U+2212 minus", Arabic, QStringLiteral("\u2212") + number, true, -above},
        {"ar E exponent", Arabic, tenfold + QStringLiteral("E-1"), false, above},
        {"he ASCII minus", Hebrew, QStringLiteral("-") + number, false, -above},
        {"he U+2212 minus", Hebrew, QStringLiteral("\u2212") + number, false, -above},
        {"he E exponent, ASCII minus", Hebrew, tenfold + QStringLiteral("E-1"), false, above},
        {"ru for comparison", Russian, QStringLiteral("-") + number, false, -above},
    };
    for (const Row& row : rows) {
        QTest::newRow(row.name) << row.locale << written(row.locale, row.text, row.ownDigits)
                                << row.value;
    }
}

void NumberTextTest::readsEverySignTheLocaleAccepts() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(float, value);
    QLocale::setDefault(locale);
    // The bits matter here: `above` and 1 differ by about 1.2e-7, which QCOMPARE on the floats
    // themselves would let pass.
    QCOMPARE(bits(number_text::readSingle(text)), bits(value));
}

void NumberTextTest::negativeZeroShowsAsZero() {
    QLocale::setDefault(Russian);
    const float zero = number_text::readSingle(QStringLiteral("-0"));
    // Confirms that the sign survives the reading; otherwise the next line would format a plain +0
    // and prove nothing about the minus.
    QVERIFY(std::signbit(zero));
    QCOMPARE(number_text::formatLength(zero), QStringLiteral("0,00"));
    QLocale::setDefault(Arabic);
    QCOMPARE(number_text::formatLength(-0.0f), QStringLiteral("٠٫٠٠"));
}

void NumberTextTest::refusesWhatIsNotAFiniteNumber_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << Russian << QString();
    QTest::newRow("blanks") << Russian << QStringLiteral("   ");
    QTest::newRow("letters") << Russian << QStringLiteral("abc");
    QTest::newRow("trailing letter") << Russian << QStringLiteral("12a");
    QTest::newRow("ru point is not its separator") << Russian << QStringLiteral("12.5");
    QTest::newRow("ru two separators") << Russian << QStringLiteral("1,2,3");
    // Read leniently, this could be 1 or 1000, a thousandfold difference in the answer; the entry
    // is refused instead.
    QTest::newRow("en group separator is no thousand") << English << QStringLiteral("1,000");
    QTest::newRow("de group separator is no thousand") << German << QStringLiteral("1.000");
    QTest::newRow("inf") << English << QStringLiteral("inf");
    QTest::newRow("nan") << English << QStringLiteral("nan");
    // Fits a double but is above the largest float, about 3.4e38, so the range has to be judged
    // against float.
    QTest::newRow("beyond float") << English << QStringLiteral("1e39");
    QTest::newRow("beyond double") << English << QStringLiteral("1e400");
    QTest::newRow("ru plain space between groups") << Russian << QStringLiteral("1 000,5");
    QTest::newRow("ru no-break space between groups") << Russian << QStringLiteral("1\u00a0000,5");
    QTest::newRow("full-width digits") << Russian << QStringLiteral("１２");
    // 10^99 written out: each character is a valid digit and a double could hold the value, but a
    // float cannot.
    QTest::newRow("a hundred digits") << Russian << QStringLiteral("1") + QString(99, u'0');
}

void NumberTextTest::refusesWhatIsNotAFiniteNumber() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QLocale::setDefault(locale);
    QVERIFY_THROWS_EXCEPTION(NumberConversionError, number_text::readSingle(text));
}

void NumberTextTest::resistanceEntryKeepsExtendedPrecision() {
    QLocale::setDefault(Russian);
    // The entry 0,1 enters the product in extended precision; the double nearest 0.1
    // or the float nearest it would give other ohms per metre.
    QCOMPARE(bits(number_text::readResistancePerMetre(QStringLiteral("0,1"))),
             bits(static_cast<float>(0.1L * 0.001L)));
    // 10 × 0.001 rounds to the float nearest 0.01: the field is in ohms per kilometre, the result
    // in ohms per metre.
    QCOMPARE(bits(number_text::readResistancePerMetre(QStringLiteral("10"))), bits(0.01f));
    // A double that fits but whose ohms per metre does not fit a float.
    QVERIFY_THROWS_EXCEPTION(NumberConversionError,
                             number_text::readResistancePerMetre(QStringLiteral("1e300")));
}

// `point` is what the C library itself must report once the locale is set; it shows that the
// switch took place and that the row tests what its name says.
void NumberTextTest::sameAnswersWhateverTheCLibrarysLocale_data() {
    QTest::addColumn<QByteArray>("cLocale");
    QTest::addColumn<QString>("point");

    // The user's own is what Qt leaves the C library in on Linux; on Windows the
    // program never sets it, but a library it loads may.
    QTest::newRow("the user's Russian") << QByteArray("") << QStringLiteral(",");
    QTest::newRow("C") << QByteArray("C") << QStringLiteral(".");
}

void NumberTextTest::sameAnswersWhateverTheCLibrarysLocale() {
    QFETCH(QByteArray, cLocale);
    QFETCH(QString, point);
    // `setlocale` returns a pointer into storage that a later call may overwrite; QByteArray
    // copies the name so that it can be put back.
    const QByteArray before = std::setlocale(LC_ALL, nullptr);
    // Null means the system could not set that locale. Nothing has been changed then, so leaving
    // the test here needs no restoring.
    QVERIFY(std::setlocale(LC_ALL, cLocale.constData()) != nullptr);
    const QString active = QString::fromLatin1(std::localeconv()->decimal_point);
    QLocale::setDefault(Russian);
    const float resistance = number_text::readResistancePerMetre(QStringLiteral("0,1"));
    const float length = number_text::readSingle(QStringLiteral("12,5e2"));
    const QString text = number_text::formatLength(1083.3334f);
    // Put back before the first comparison: QCOMPARE returns from the function when it fails, and
    // the changed locale would stay for the tests that follow.
    std::setlocale(LC_ALL, before.constData());

    QCOMPARE(active, point);
    QCOMPARE(bits(resistance), bits(static_cast<float>(0.1L * 0.001L)));
    QCOMPARE(bits(length), bits(1250.0f));
    QCOMPARE(text, ru(QStringLiteral("1 083,33")));
}

// An empty text has nothing to quote and gets a sentence of its own. `inRow` puts the row number
// first and changes the wording for an empty or blank length.
void NumberTextTest::conversionMessageQuotesTheText() {
    QCOMPARE(NumberConversionError(QStringLiteral("12a")).message(),
             quoted("12a") + QStringLiteral(" не является допустимым числом."));
    QCOMPARE(NumberConversionError(QString()).message(),
             QStringLiteral("Поле не заполнено: введите число."));
    // Said of a table row, the row comes first and the text is a length, not a field.
    QCOMPARE(NumberConversionError(QStringLiteral("1,5")).inRow(3).message(),
             QStringLiteral("Строка 3: ") + quoted("1,5") +
                 QStringLiteral(" не является допустимым числом."));
    QCOMPARE(NumberConversionError(QString()).inRow(1).message(),
             QStringLiteral("Строка 1: длина не заполнена: введите число."));
    QCOMPARE(NumberConversionError(QStringLiteral(" ")).inRow(2).message(),
             QStringLiteral("Строка 2: ") + quoted(" ") +
                 QStringLiteral(" не является числом: длина содержит только пробелы."));
}

// A voltage just over the unit's 36 V is refused: its figure must not read 36,00.
void NumberTextTest::supplyVoltageStandsOnTheVerdictsSide_data() {
    QTest::addColumn<float>("volts");
    QTest::addColumn<QString>("text");
    QTest::newRow("exactly the limit") << 36.0f << QStringLiteral("36,00");
    // Six float steps above 36. Two to four decimals would read 36,00 to 36,0000, equal to the
    // limit; the fifth is the first that shows the excess.
    QTest::newRow("just over it") << 36.0000229f << QStringLiteral("36,00002");
    // This also rounds to 36,00, but the voltage is within the limit, and a figure equal to the
    // limit does not contradict that, so two decimals are enough.
    QTest::newRow("just under it") << 35.996f << QStringLiteral("36,00");
    QTest::newRow("far over it") << 56.03f << QStringLiteral("56,03");
}

void NumberTextTest::supplyVoltageStandsOnTheVerdictsSide() {
    QFETCH(float, volts);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QCOMPARE(number_text::formatVoltsAgainst(volts, 36.0f), text);
}

UI_TEST_MAIN(NumberTextTest)
#include "tst_number_text.moc"

// Numbers in the user's regional format: what the fields accept, and how lengths read.

#include "russian_text.h"
#include "ui/number_text.h"
#include "ui_test_main.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <cmath>

using ui::NumberConversionError;

namespace {

const QLocale Russian(QLocale::Russian, QLocale::Russia);
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

} // namespace

class NumberTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void formatsLengths_data();
    void formatsLengths();
    void readsNumbers_data();
    void readsNumbers();
    void refusesWhatIsNotAFiniteNumber_data();
    void refusesWhatIsNotAFiniteNumber();
    void resistanceEntryKeepsExtendedPrecision();
    void sameAnswersWhateverTheCLibrarysLocale_data();
    void sameAnswersWhateverTheCLibrarysLocale();
    void conversionMessageQuotesTheText();
};

void NumberTextTest::formatsLengths_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<float>("metres");
    QTest::addColumn<QString>("text");

    QTest::newRow("ru zero") << Russian << 0.0f << QStringLiteral("0,00");
    QTest::newRow("ru grouped") << Russian << 6500.0f << ru(QStringLiteral("6 500,00"));
    QTest::newRow("ru float below 6000 rounds up")
        << Russian << 5999.9995f << ru(QStringLiteral("6 000,00"));
    QTest::newRow("ru stored float, not double")
        << Russian << 21666.664f << ru(QStringLiteral("21 666,66"));
    QTest::newRow("ru just below a half")
        << Russian << 1015.62494f << ru(QStringLiteral("1 015,62"));
    QTest::newRow("ru exact half away from zero")
        << Russian << 265.625f << QStringLiteral("265,63");
    QTest::newRow("ru float of 0.005 is below the half")
        << Russian << 0.005f << QStringLiteral("0,00");
    QTest::newRow("ru eight significant digits")
        << Russian << 1083333.375f << ru(QStringLiteral("1 083 333,40"));
    QTest::newRow("ru eight integer digits")
        << Russian << 21666666.0f << ru(QStringLiteral("21 666 666,00"));
    QTest::newRow("ru rounding carries into a new digit")
        << Russian << 9999.999f << ru(QStringLiteral("10 000,00"));
    QTest::newRow("ru float of 99999999 is 10^8")
        << Russian << 99999999.0f << ru(QStringLiteral("100 000 000,00"));
    QTest::newRow("ru beyond 10^8 keeps eight digits")
        << Russian << 123456792.0f << ru(QStringLiteral("123 456 790,00"));
    QTest::newRow("ru largest float")
        << Russian << 3.4028235e38f
        << ru(QStringLiteral("340 282 350 000 000 000 000 000 000 000 000 000 000,00"));
    QTest::newRow("en") << English << 1083333.375f << QStringLiteral("1,083,333.40");
    QTest::newRow("en small") << English << 4333.3335f << QStringLiteral("4,333.33");
    QTest::newRow("de") << German << 21666.664f << QStringLiteral("21.666,66");
    QTest::newRow("de millions") << German << 21666666.0f << QStringLiteral("21.666.666,00");
}

void NumberTextTest::formatsLengths() {
    QFETCH(QLocale, locale);
    QFETCH(float, metres);
    QFETCH(QString, text);
    QLocale::setDefault(locale);
    QCOMPARE(ui::formatLength(metres), text);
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
    QTest::newRow("underflow to zero") << English << QStringLiteral("1e-50") << 0.0f;
}

void NumberTextTest::readsNumbers() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(float, value);
    QLocale::setDefault(locale);
    QCOMPARE(ui::readSingle(text), value);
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
    QTest::newRow("en group separator is no thousand") << English << QStringLiteral("1,000");
    QTest::newRow("de group separator is no thousand") << German << QStringLiteral("1.000");
    QTest::newRow("inf") << English << QStringLiteral("inf");
    QTest::newRow("nan") << English << QStringLiteral("nan");
    QTest::newRow("beyond float") << English << QStringLiteral("1e39");
    QTest::newRow("beyond double") << English << QStringLiteral("1e400");
    QTest::newRow("ru plain space between groups") << Russian << QStringLiteral("1 000,5");
    QTest::newRow("ru no-break space between groups") << Russian << QStringLiteral("1\u00a0000,5");
    QTest::newRow("full-width digits") << Russian << QStringLiteral("１２");
    QTest::newRow("a hundred digits") << Russian << QStringLiteral("1") + QString(99, u'0');
}

void NumberTextTest::refusesWhatIsNotAFiniteNumber() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QLocale::setDefault(locale);
    QVERIFY_THROWS_EXCEPTION(NumberConversionError, ui::readSingle(text));
}

void NumberTextTest::resistanceEntryKeepsExtendedPrecision() {
    QLocale::setDefault(Russian);
    // The entry 0,1 enters the product in extended precision; the double nearest 0.1
    // or the float nearest it would give other ohms per metre.
    QCOMPARE(ui::readResistancePerMetre(QStringLiteral("0,1")), static_cast<float>(0.1L * 0.001L));
    QCOMPARE(ui::readResistancePerMetre(QStringLiteral("10")), 0.01f);
    // A double that fits but whose ohms per metre does not fit a float.
    QVERIFY_THROWS_EXCEPTION(NumberConversionError,
                             ui::readResistancePerMetre(QStringLiteral("1e300")));
}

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
    const QByteArray before = std::setlocale(LC_ALL, nullptr);
    QVERIFY(std::setlocale(LC_ALL, cLocale.constData()) != nullptr);
    const QString active = QString::fromLatin1(std::localeconv()->decimal_point);
    QLocale::setDefault(Russian);
    const float resistance = ui::readResistancePerMetre(QStringLiteral("0,1"));
    const float length = ui::readSingle(QStringLiteral("12,5e2"));
    const QString text = ui::formatLength(1083.3334f);
    std::setlocale(LC_ALL, before.constData());

    QCOMPARE(active, point);
    QCOMPARE(resistance, static_cast<float>(0.1L * 0.001L));
    QCOMPARE(length, 1250.0f);
    QCOMPARE(text, ru(QStringLiteral("1 083,33")));
}

void NumberTextTest::conversionMessageQuotesTheText() {
    QCOMPARE(NumberConversionError(QStringLiteral("12a")).message(),
             QStringLiteral("«12a» не является допустимым числом."));
    QCOMPARE(NumberConversionError(QString()).message(),
             QStringLiteral("Поле не заполнено: введите число."));
    // Said of a table row, the row comes first and the text is a length, not a field.
    QCOMPARE(NumberConversionError(QStringLiteral("1,5")).inRow(3).message(),
             QStringLiteral("Строка 3: «1,5» не является допустимым числом."));
    QCOMPARE(NumberConversionError(QString()).inRow(1).message(),
             QStringLiteral("Строка 1: длина не заполнена: введите число."));
    QCOMPARE(NumberConversionError(QStringLiteral(" ")).inRow(2).message(),
             QStringLiteral("Строка 2: « » не является числом: длина содержит только пробелы."));
}

UI_TEST_MAIN(NumberTextTest)
#include "tst_number_text.moc"

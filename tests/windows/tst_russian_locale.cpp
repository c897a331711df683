// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The other Windows tests mean something only in the user's Russian regional settings:
// this proves Wine gave them to the process, in Windows' own terms, Qt's and the C
// runtime's, and says why when it did not.

#include <QLocale>
#include <QTest>

#include <clocale>
#include <windows.h>

namespace {

const char* const Why = "Wine did not give the process Russian regional settings: it takes them "
                        "from LANG=ru_RU.UTF-8, which must be a generated locale (locale-gen)";

QString userLocaleInfo(LCTYPE type) {
    wchar_t value[LOCALE_NAME_MAX_LENGTH] = {};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, value, LOCALE_NAME_MAX_LENGTH);
    return QString::fromWCharArray(value);
}

} // namespace

class RussianLocaleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowsUserLocale() {
        wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
        QVERIFY(GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) > 0);
        QVERIFY2(QString::fromWCharArray(name) == QStringLiteral("ru-RU"), Why);
        QCOMPARE(userLocaleInfo(LOCALE_SDECIMAL), QStringLiteral(","));
    }

    void qtSystemLocale() {
        QVERIFY2(QLocale::system().name() == QStringLiteral("ru_RU"), Why);
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    }

    void cRuntimeLocale() {
        QVERIFY(std::setlocale(LC_ALL, "") != nullptr);
        const QByteArray point = std::localeconv()->decimal_point;
        std::setlocale(LC_ALL, "C");
        QVERIFY2(point == ",", Why);
    }
};

QTEST_GUILESS_MAIN(RussianLocaleTest)
#include "tst_russian_locale.moc"

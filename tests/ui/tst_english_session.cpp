// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// A user whose desktop session is English (en_US.UTF-8) meets the same Russian window:
// the boxes' own buttons speak the program's language, not the session's.

#include "app/bundled_fonts.h"
#include "app/toolkit_translations.h"
#include "line_length/identity.h"
#include "window_driver.h"
#include "window_test.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const QLocale English(QLocale::English, QLocale::UnitedStates);

// True when the session is the English one the test runs under (LC_ALL=en_US.UTF-8 from
// CTest); a machine without that locale generated would silently run in "C".
bool englishSessionIsActive() {
#ifdef Q_OS_WIN
    // Wine takes the user's regional settings from the run's Russian LANG; the English
    // user is the program's default locale, which is all Qt's translations follow.
    QLocale::setDefault(English);
    return true;
#else
    const char* wanted = "en_US.UTF-8";
    const char* asked = std::getenv("LC_ALL");
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (asked != nullptr && std::strcmp(asked, wanted) == 0 && messages != nullptr &&
        std::strcmp(messages, wanted) == 0 && QLocale::system().name() == QStringLiteral("en_US")) {
        return true;
    }
    std::fprintf(stderr,
                 "FAIL: the test needs an English session, %s, but the C library's messages "
                 "locale is \"%s\" and Qt's is %s; generate the locale (./dev test does)\n",
                 wanted, messages != nullptr ? messages : "?",
                 qPrintable(QLocale::system().name()));
    return false;
#endif
}

} // namespace

class EnglishSessionTest : public WindowTest {
    Q_OBJECT

public:
    EnglishSessionTest() : WindowTest(English) {}

private Q_SLOTS:
    // Made as the program makes it, before the first window, in the session's locale.
    void initTestCase() { translations_ = std::make_unique<ui::ToolkitTranslations>(); }

    void boxesSpeakRussian_data();
    void boxesSpeakRussian();

private:
    std::unique_ptr<ui::ToolkitTranslations> translations_;
};

void EnglishSessionTest::boxesSpeakRussian_data() {
    QTest::addColumn<QString>("resistance");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons");

    // Qt's Russian keeps the Latin «OK» of the desktops' own Russian boxes.
    const QString ok = QStringLiteral("OK");
    // clang-format off
    QTest::newRow("input error") << QStringLiteral("10") << QStringLiteral("Ошибка") << QStringList{ok};
    QTest::newRow("unreadable number, its text behind the details button") << QStringLiteral("12345 ").repeated(20) << QStringLiteral(LINE_LENGTH_NAME) << QStringList{QStringLiteral("Показать подробности..."), ok};
    // clang-format on
}

void EnglishSessionTest::boxesSpeakRussian() {
    QFETCH(QString, resistance);
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);

    driver::repaste(controls().Edit1, resistance);
    fixture_.boxes().expectBox();
    driver::click(controls().Button1);
    const std::optional<ModalBoxWatcher::Box> box = fixture_.boxes().takeBox();
    QVERIFY(box.has_value());
    QStringList shown = box->buttonTexts;
    shown.sort();
    buttons.sort();
    QCOMPARE(shown, buttons);
    QCOMPARE(box->title, title);
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (!englishSessionIsActive()) {
        return 1;
    }
    app.setAttribute(Qt::AA_Use96Dpi, true);
    ui::loadBundledFonts();
    EnglishSessionTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_english_session.moc"

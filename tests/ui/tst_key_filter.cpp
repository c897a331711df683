// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The three numeric fields take digits, backspace and one decimal separator of the
// user's locale from the keyboard, and nothing else, whether a key types it or an
// input method commits it; editing keys keep working.

#include "ui_test_main.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMetaEnum>
#include <QTabWidget>
#include <QTest>

namespace {

const QLocale Russian(QLocale::Russian, QLocale::Russia);
const QLocale English(QLocale::English, QLocale::UnitedStates);

// Types the keys one by one; "\b" is Backspace and "\r" Enter.
void typeKeys(QLineEdit* field, const QString& keys) {
    for (const QChar key : keys) {
        if (key == u'\b') {
            QTest::keyClick(field, Qt::Key_Backspace);
        } else if (key == u'\r') {
            QTest::keyClick(field, Qt::Key_Return);
        } else if (key.unicode() > 127) {
            // A letter of the Russian layout: the key types it.
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key(key.toUpper().unicode()), QString(key),
                                Qt::NoModifier);
        } else {
            QTest::keyClicks(field, QString(key));
        }
    }
}

} // namespace

class KeyFilterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { fixture_.close(); }

    void typing_data();
    void typing();
    void separatorTestLooksAtTheWholeText();
    void keypadDecimalKey_data();
    void keypadDecimalKey();
    void editingKeysAndShortcutsWork();
    void separatorFollowsTheLocaleAtEachKey();
    void inputMethodCommit_data();
    void inputMethodCommit();
    void compositionOfNoNumberIsNotShown();
    void editingShortcutsActAsInAPlainField_data();
    void editingShortcutsActAsInAPlainField();

private:
    QList<QLineEdit*> fields() {
        return {fixture_.controls().Edit1, fixture_.controls().Edit2, fixture_.controls().Edit4};
    }
    void empty(QLineEdit* field) {
        fixture_.controls().TabSheet->setCurrentWidget(field->parentWidget());
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
    }
    WindowFixture fixture_;
};

void KeyFilterTest::typing_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("ru digits and comma") << Russian << "12,5" << "12,5";
    QTest::newRow("ru second comma refused") << Russian << "1,2,5" << "1,25";
    QTest::newRow("ru point refused") << Russian << "1.5" << "15";
    QTest::newRow("ru leading comma") << Russian << ",5" << ",5";
    QTest::newRow("en digits and point") << English << "12.5" << "12.5";
    QTest::newRow("en second point refused") << English << "1.2.5" << "1.25";
    QTest::newRow("en comma refused") << English << "1,000" << "1000";
    QTest::newRow("signs refused") << Russian << "-1+2" << "12";
    QTest::newRow("space refused") << Russian << "1 2" << "12";
    QTest::newRow("letters refused") << Russian << "1eжx2" << "12";
    QTest::newRow("Enter refused") << Russian << "1\r" << "1";
    QTest::newRow("backspace works") << Russian << "123\b\b4" << "14";
    QTest::newRow("separator again after backspace") << Russian << "1,\b,5" << "1,5";
    // clang-format on
}

void KeyFilterTest::typing() {
    QFETCH(QLocale, locale);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    fixture_.open(locale);
    for (QLineEdit* field : fields()) {
        empty(field);
        typeKeys(field, keys);
        QCOMPARE(field->text(), text);
    }
}

void KeyFilterTest::keypadDecimalKey_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("key"); // what the keypad's decimal key reports, with its text
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("text"); // after "1", the key, "2", the key, "5"

    // The layouts differ in what the key reports (a point on the US layout, a comma on
    // the Russian, Delete with its character where Num Lock's state is not told); each
    // stands for the decimal separator of the regional settings.
    const struct {
        const char* name;
        int key;
        const char* keyText;
    } keys[] = {
        {"point", Qt::Key_Period, "."},
        {"comma", Qt::Key_Comma, ","},
        {"Delete with a point", Qt::Key_Delete, "."},
        {"Delete with a comma", Qt::Key_Delete, ","},
    };
    for (const auto& k : keys) {
        QTest::addRow("ru, %s", k.name)
            << Russian << k.key << QString::fromLatin1(k.keyText) << QStringLiteral("1,25");
        QTest::addRow("en, %s", k.name)
            << English << k.key << QString::fromLatin1(k.keyText) << QStringLiteral("1.25");
    }
}

void KeyFilterTest::keypadDecimalKey() {
    QFETCH(QLocale, locale);
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(QString, text);
    fixture_.open(locale);
    const auto keypadSeparator = [&](QLineEdit* field) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key(key), keyText, Qt::KeypadModifier);
    };
    for (QLineEdit* field : fields()) {
        empty(field);
        typeKeys(field, "1");
        keypadSeparator(field);
        typeKeys(field, "2");
        keypadSeparator(field); // a second separator is refused as typed ones are
        typeKeys(field, "5");
        QCOMPARE(field->text(), text);

        // Without its character (Num Lock off) the key is Delete and deletes.
        QTest::keyClick(field, Qt::Key_Home);
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Delete, QString(), Qt::KeypadModifier);
        QCOMPARE(field->text(), text.mid(1));
    }
}

void KeyFilterTest::separatorTestLooksAtTheWholeText() {
    fixture_.open(Russian);
    for (QLineEdit* field : fields()) {
        empty(field);
        typeKeys(field, "1,5");
        field->selectAll(); // typing would replace the comma, but the text holds one
        typeKeys(field, ",");
        QCOMPARE(field->text(), QStringLiteral("1,5"));
    }
}

void KeyFilterTest::editingKeysAndShortcutsWork() {
    fixture_.open(Russian);
    for (QLineEdit* field : fields()) {
        empty(field);
        typeKeys(field, "125");
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(field->text(), QStringLiteral("25"));
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_Left);
        typeKeys(field, "0");
        QCOMPARE(field->text(), QStringLiteral("205"));

        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(field->text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("205"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("205205"));
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("205"));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("205"));

        // Pasted text is not judged here; the conversion reports what it cannot read.
        QApplication::clipboard()->setText(QStringLiteral("-1.5e"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("-1.5e"));
    }
}

void KeyFilterTest::separatorFollowsTheLocaleAtEachKey() {
    fixture_.open(Russian);
    QLineEdit* field = fixture_.controls().Edit1;
    empty(field);
    typeKeys(field, "1,");
    QLocale::setDefault(English);
    typeKeys(field, ".5");
    // The comma typed before is not the English separator, so one point still passes.
    QCOMPARE(field->text(), QStringLiteral("1,.5"));
}

// What an input method sends to the focused field when the user finishes composing:
// X11 compose sequences, dead keys, IBus, Fcitx and the Windows IME all arrive so.
void commit(const QString& text, int replaceFrom = 0, int replaceLength = 0) {
    QInputMethodEvent event;
    event.setCommitString(text, replaceFrom, replaceLength);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
}

void KeyFilterTest::inputMethodCommit_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("keys");   // typed first
    QTest::addColumn<QString>("commit"); // then committed
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("dead circumflex 2: superscript two") << Russian << "1,5" << "²" << "1,5";
    QTest::newRow("dead acute space: acute accent") << Russian << "1,5" << "´" << "1,5";
    QTest::newRow("dead acute space: apostrophe") << Russian << "1,5" << "'" << "1,5";
    QTest::newRow("dead diaeresis space: quote") << Russian << "1,5" << "\"" << "1,5";
    QTest::newRow("compose - - .: en dash") << Russian << "1" << "–" << "1";
    QTest::newRow("compose 1 2: one half") << Russian << "1" << "½" << "1";
    QTest::newRow("full-width digit") << Russian << "1" << "２" << "1";
    QTest::newRow("Arabic-Indic digit") << Russian << "1" << "٣" << "1";
    QTest::newRow("IME digits") << Russian << "1" << "25" << "125";
    QTest::newRow("IME number, comma") << Russian << "" << "2,5" << "2,5";
    QTest::newRow("IME number, second comma dropped") << Russian << "1,5" << "2,5" << "1,525";
    QTest::newRow("IME number, two commas") << Russian << "" << "1,2,5" << "1,25";
    QTest::newRow("IME point refused in ru") << Russian << "" << "2.5" << "25";
    QTest::newRow("IME point taken in en") << English << "1" << ".5" << "1.5";
    QTest::newRow("IME signs and letters dropped") << Russian << "" << "-1e+2ж" << "12";
    // clang-format on
}

void KeyFilterTest::inputMethodCommit() {
    QFETCH(QLocale, locale);
    QFETCH(QString, keys);
    QFETCH(QString, commit);
    QFETCH(QString, text);
    fixture_.open(locale);
    for (QLineEdit* field : fields()) {
        empty(field);
        typeKeys(field, keys);
        QCOMPARE(QGuiApplication::focusObject(), field);
        ::commit(commit);
        QCOMPARE(field->text(), text);
    }
}

void KeyFilterTest::compositionOfNoNumberIsNotShown() {
    fixture_.open(Russian);
    QApplication::setCursorFlashTime(0); // a steady cursor, so pictures compare
    QLineEdit* field = fixture_.controls().Edit1;
    empty(field);
    typeKeys(field, "1");
    const QImage before = field->grab().toImage();
    const auto compose = [](const QString& preedit) {
        QList<QInputMethodEvent::Attribute> attributes{
            {QInputMethodEvent::Cursor, int(preedit.size()), 1}};
        QInputMethodEvent event(preedit, attributes);
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
    };
    compose(QStringLiteral("^"));
    QCOMPARE(field->grab().toImage(), before);
    compose(QStringLiteral("5"));
    QVERIFY(field->grab().toImage() != before); // a digit being composed shows
    compose(QString());
    ::commit(QStringLiteral("²"));
    QCOMPARE(field->text(), QStringLiteral("1"));
    QCOMPARE(field->grab().toImage(), before);
}

void KeyFilterTest::editingShortcutsActAsInAPlainField_data() {
    QTest::addColumn<QKeyCombination>("keys");
    // Every binding this platform gives to any of the toolkit's standard keys: what a
    // line edit does with them, the filtered field does too, and what it ignores
    // changes nothing there either.
    const QMetaEnum names = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int i = 0; i < names.keyCount(); ++i) {
        const auto shortcut = QKeySequence::StandardKey(names.value(i));
        for (const QKeySequence& binding : QKeySequence::keyBindings(shortcut)) {
            QTest::addRow("%s %s", names.key(i), qPrintable(binding.toString())) << binding[0];
        }
    }
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        // The binding X11 users know from their terminals, absent on other platforms.
        QVERIFY(QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine)
                    .contains(QKeySequence(Qt::CTRL | Qt::Key_K)));
    }
}

void KeyFilterTest::editingShortcutsActAsInAPlainField() {
    QFETCH(QKeyCombination, keys);
    fixture_.open(Russian);
    // A field without the filter, in the same state, shows what the keys should do.
    QLineEdit plain(fixture_.controls().v1);
    plain.setGeometry(0, 0, 100, 28);
    plain.show();
    struct State {
        QString text;
        int cursor;
        QString selected;
        QString clipboard;
        bool operator==(const State&) const = default;
    };
    // Typed last, so that there is something to undo; then "2," selected.
    const State start{QStringLiteral("12,57"), 3, QStringLiteral("2,"), QStringLiteral("9")};
    // Save and F3 are the window's own keys: Save saves the tab's report, which a tab
    // without an answer refuses with a box; F3 opens the conductor choice, which a tab
    // without a sensor or a segment refuses with one. The field must come through them
    // unchanged all the same.
    const QKeySequence pressed(keys);
    const bool windowKey = QKeySequence::keyBindings(QKeySequence::Save).contains(pressed) ||
                           pressed == QKeySequence(Qt::Key_F3);
    int refusals = 0;
    bool reactivated = true;
    ui::TForm1* window = &fixture_.window();
    const auto press = [&](QLineEdit* field) {
        // Ctrl+Tab goes on to the page control, which turns the page.
        fixture_.controls().TabSheet->setCurrentWidget(field->parentWidget());
        if (windowKey) {
            // Active again after the last box, as the desktop makes the window.
            window->activateWindow();
            const bool active =
                QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
            reactivated = reactivated && active;
            fixture_.boxes().expectBox();
        }
        field->setFocus();
        field->setText(QStringLiteral("12,5"));
        QTest::keyClicks(field, QStringLiteral("7"));
        field->setSelection(1, 2);
        QApplication::clipboard()->setText(start.clipboard);
        QTest::keyClick(field, keys.key(), keys.keyboardModifiers());
        if (windowKey && fixture_.boxes().takeBox().has_value()) {
            ++refusals;
        }
        return State{field->text(), field->cursorPosition(), field->selectedText(),
                     QApplication::clipboard()->text()};
    };
    for (QLineEdit* field : fields()) {
        plain.setParent(field->parentWidget());
        plain.show();
        const State expected = press(&plain);
        const State seen = press(field);
        QCOMPARE(seen.text, expected.text);
        QCOMPARE(seen.cursor, expected.cursor);
        QCOMPARE(seen.selected, expected.selected);
        QCOMPARE(seen.clipboard, expected.clipboard);
    }
    QVERIFY2(reactivated, "the window did not become active again after a box");
    QCOMPARE(refusals, windowKey ? 2 * int(fields().size()) : 0);
}

UI_TEST_MAIN(KeyFilterTest)
#include "tst_key_filter.moc"

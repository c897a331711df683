// The three numeric fields take digits, backspace and one decimal separator of the
// user's locale from the keyboard, and nothing else; editing keys keep working.

#include "ui_test_main.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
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
    void editingKeysAndShortcutsWork();
    void separatorFollowsTheLocaleAtEachKey();

private:
    QList<QLineEdit*> fields() {
        return {fixture_.window().Edit1, fixture_.window().Edit2, fixture_.window().Edit4};
    }
    void empty(QLineEdit* field) {
        fixture_.window().TabSheet->setCurrentWidget(field->parentWidget());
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

    QTest::newRow("ru digits and comma") << Russian << "12,5"
                                         << "12,5";
    QTest::newRow("ru second comma refused") << Russian << "1,2,5"
                                             << "1,25";
    QTest::newRow("ru point refused") << Russian << "1.5"
                                      << "15";
    QTest::newRow("ru leading comma") << Russian << ",5"
                                      << ",5";
    QTest::newRow("en digits and point") << English << "12.5"
                                         << "12.5";
    QTest::newRow("en second point refused") << English << "1.2.5"
                                             << "1.25";
    QTest::newRow("en comma refused") << English << "1,000"
                                      << "1000";
    QTest::newRow("signs refused") << Russian << "-1+2"
                                   << "12";
    QTest::newRow("space refused") << Russian << "1 2"
                                   << "12";
    QTest::newRow("letters refused") << Russian << "1eжx2"
                                     << "12";
    QTest::newRow("Enter refused") << Russian << "1\r"
                                   << "1";
    QTest::newRow("backspace works") << Russian << "123\b\b4"
                                     << "14";
    QTest::newRow("separator again after backspace") << Russian << "1,\b,5"
                                                     << "1,5";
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
    QLineEdit* field = fixture_.window().Edit1;
    empty(field);
    typeKeys(field, "1,");
    QLocale::setDefault(English);
    typeKeys(field, ".5");
    // The comma typed before is not the English separator, so one point still passes.
    QCOMPARE(field->text(), QStringLiteral("1,.5"));
}

UI_TEST_MAIN(KeyFilterTest)
#include "tst_key_filter.moc"

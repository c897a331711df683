// A long session at the window: thousands of random user actions with a fixed seed,
// each checked against a small model of what the window must show. The window may
// never lose a row, miscount, leave a box open or change an answer it should keep.

#include "calc/chain_check.h"
#include "calc/lumped_line.h"
#include "ui/number_text.h"
#include "ui/string_grid.h"
#include "ui_test_main.h"
#include "window_driver.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <optional>
#include <random>
#include <vector>

namespace {

const QString Ex = QStringLiteral("ЛУМ-7-Ex-XX,ЛУМ-7-И-Ex-XX");
const QString XX = QStringLiteral("ЛУМ-7-XX");

// What the window must show, kept apart from it.
struct Model {
    struct Row {
        QString length;
        QString type;
    };
    std::vector<Row> rows;
    QString edit1 = QStringLiteral("10");
    QString edit2;
    QString edit4 = QStringLiteral("10");
    QString count1 = QStringLiteral("0");
    QString count2 = QStringLiteral("0");
    QString type = Ex;
    QString answer1;
    QString answer2;
};

enum class Expect { Nothing, InputError, ConversionError };

// The answer of tab 1 for the model's inputs, or the box that refuses them.
std::pair<Expect, QString> lumpedAnswer(const Model& m) {
    try {
        const float nEx = ui::readSingle(m.count1);
        const float nXX = ui::readSingle(m.count2);
        const float r = ui::readResistancePerMetre(m.edit1);
        if ((nEx <= 0 && nXX <= 0) || !(r > 0)) {
            return {Expect::InputError, {}};
        }
        const calc::LumpedLineResult result = calc::LumpedLineCalculation(nEx, nXX, r);
        if (result.powerLimitExceeded) {
            return {Expect::Nothing, QStringLiteral("Допустимая мощность превышена! Уменьшите "
                                                    "количество сигнализаторов или увеличьте "
                                                    "сечение кабеля")};
        }
        if (!std::isfinite(result.length)) {
            return {Expect::InputError, {}};
        }
        return {Expect::Nothing, QStringLiteral("Максимальная длина кабеля (Lmax) составит  ") +
                                     ui::formatLength(result.length) + QStringLiteral(" м")};
    } catch (const ui::NumberConversionError&) {
        return {Expect::ConversionError, {}};
    }
}

std::pair<Expect, QString> chainAnswer(const Model& m) {
    if (m.rows.empty()) {
        return {Expect::InputError, {}};
    }
    try {
        const float r = ui::readResistancePerMetre(m.edit4);
        std::vector<calc::ChainSegment> chain;
        for (auto row = m.rows.rbegin(); row != m.rows.rend(); ++row) {
            chain.insert(chain.begin(),
                         {ui::readSingle(row->length),
                          row->type == Ex ? calc::SensorType::Ex : calc::SensorType::XX});
        }
        bool physical = !(r < 0);
        for (const calc::ChainSegment& segment : chain) {
            physical = physical && !(segment.length < 0);
        }
        if (!physical) {
            return {Expect::InputError, {}};
        }
        return {Expect::Nothing,
                calc::ChainLineCheck(chain, r).acceptable
                    ? QStringLiteral("Данный вариант подключения допустим")
                    : QStringLiteral("Недопустимый вариант подключения! Уменьшите длину кабеля "
                                     "или увеличьте его сечение.")};
    } catch (const ui::NumberConversionError&) {
        return {Expect::ConversionError, {}};
    }
}

// What the key filter lets through when the keys are typed into an empty field.
QString filtered(const QString& keys) {
    QString text;
    for (const QChar key : keys) {
        if (key == u'\b') {
            text.chop(1);
        } else if (key.isDigit() || (key == u',' && !text.contains(u','))) {
            text += key;
        }
    }
    return text;
}

} // namespace

class LongSessionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture_.open(); }
    void cleanup() { fixture_.close(); }
    void randomSessionMatchesTheModel();

private:
    void showTab(int index);
    void clickExpecting(QPushButton* button, Expect expect);
    void verifyAgainst(const Model& model, int step);

    ui::TForm1& form() { return fixture_.window(); }
    WindowFixture fixture_;
};

void LongSessionTest::showTab(int index) {
    QTabBar* bar = form().TabSheet->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QCOMPARE(form().TabSheet->currentIndex(), index);
}

void LongSessionTest::clickExpecting(QPushButton* button, Expect expect) {
    if (expect != Expect::Nothing) {
        fixture_.boxes().expectBox();
    }
    driver::click(button);
    if (expect == Expect::Nothing) {
        return;
    }
    const auto box = fixture_.boxes().takeBox();
    QVERIFY2(box, "the box did not open");
    if (expect == Expect::InputError) {
        QCOMPARE(box->text, QStringLiteral("Ошибка ввода данных"));
    } else {
        QVERIFY(box->text != QStringLiteral("Ошибка ввода данных"));
        QCOMPARE(box->icon, QMessageBox::Critical);
    }
}

void LongSessionTest::verifyAgainst(const Model& m, int step) {
    const QByteArray where = "after step " + QByteArray::number(step);
    const int n = static_cast<int>(m.rows.size());
    QVERIFY2(form().SegmentCount() == n, where.constData());
    QVERIFY2(form().StringGrid1->gridRowCount() == std::max(4, n + 1), where.constData());
    QVERIFY2(form().Label8->text() == QStringLiteral("L%1=").arg(n + 1), where.constData());
    for (int k = 1; k <= n; ++k) {
        const Model::Row& row = m.rows[static_cast<std::size_t>(k - 1)];
        QVERIFY2(form().StringGrid1->cell(0, k) == QString::number(k), where.constData());
        QVERIFY2(form().StringGrid1->cell(1, k) == row.length, where.constData());
        QVERIFY2(form().StringGrid1->cell(2, k) == row.type, where.constData());
    }
    for (int k = n + 1; k <= 3; ++k) {
        QVERIFY2(form().StringGrid1->cell(1, k).isEmpty(), where.constData());
    }
    QVERIFY2(form().Edit1->text() == m.edit1, where.constData());
    QVERIFY2(form().Edit2->text() == m.edit2, where.constData());
    QVERIFY2(form().Edit4->text() == m.edit4, where.constData());
    QVERIFY2(form().Label7->text() == m.answer1, where.constData());
    QVERIFY2(form().Label12->text() == m.answer2, where.constData());
    QVERIFY2(QApplication::activeModalWidget() == nullptr, where.constData());
    QVERIFY2(fixture_.boxes().failures().isEmpty(), where.constData());
}

void LongSessionTest::randomSessionMatchesTheModel() {
    std::mt19937 random(20261218);
    const auto chance = [&](int n) {
        return static_cast<int>(random() % static_cast<unsigned>(n));
    };
    const QString keyAlphabet = QStringLiteral("0123456789,,.-+ ea\b");
    const QStringList pastes = {"10",   "0,5",   "1.5",   "-3",         "abc",  "",
                                "1e3",  " 2 ",   "1e-40", "0",          "6500", "100",
                                "0,04", "1,000", "inf",   "99999999999"};
    Model m;
    for (int step = 0; step < 3000; ++step) {
        QLineEdit* const fields[] = {form().Edit1, form().Edit2, form().Edit4};
        QString* const modelFields[] = {&m.edit1, &m.edit2, &m.edit4};
        const int tabOfField[] = {0, 1, 1};
        switch (chance(10)) {
        case 0: { // type keys into a field
            const int f = chance(3);
            showTab(tabOfField[f]);
            QString keys;
            for (int i = chance(6); i >= 0; --i) {
                keys += keyAlphabet.at(chance(static_cast<int>(keyAlphabet.size())));
            }
            driver::retype(fields[f], keys);
            *modelFields[f] = filtered(keys);
            break;
        }
        case 1: { // paste into a field
            const int f = chance(3);
            showTab(tabOfField[f]);
            const QString text = pastes.at(chance(static_cast<int>(pastes.size())));
            driver::repaste(fields[f], text);
            *modelFields[f] = text;
            break;
        }
        case 2: // pick the counts
            showTab(0);
            m.count1 = QString::number(chance(25));
            m.count2 = QString::number(chance(37));
            driver::pick(form().ComboBox1, m.count1);
            driver::pick(form().ComboBox2, m.count2);
            break;
        case 3: // pick the sensor type
            showTab(1);
            m.type = chance(2) ? Ex : XX;
            driver::pick(form().ComboBox5, m.type);
            break;
        case 4:
        case 5: { // add a segment, more often than the rest so that chains grow long
            showTab(1);
            const bool refused = m.edit2.isEmpty() || m.rows.size() >= 100;
            clickExpecting(form().Button2, refused ? Expect::InputError : Expect::Nothing);
            if (!refused) {
                m.rows.push_back({m.edit2, m.type});
            }
            break;
        }
        case 6: // delete the last segment
            showTab(1);
            driver::click(form().Button3);
            if (!m.rows.empty()) {
                m.rows.pop_back();
            }
            break;
        case 7: { // calculate tab 1
            showTab(0);
            const auto [expect, answer] = lumpedAnswer(m);
            clickExpecting(form().Button1, expect);
            if (expect == Expect::Nothing) {
                m.answer1 = answer;
            }
            break;
        }
        case 8: { // calculate tab 2
            showTab(1);
            const auto [expect, answer] = chainAnswer(m);
            clickExpecting(form().Button4, expect);
            if (expect == Expect::Nothing) {
                m.answer2 = answer;
            }
            break;
        }
        default: // look at the other tab
            showTab(1 - form().TabSheet->currentIndex());
            break;
        }
        if (QTest::currentTestFailed()) {
            QFAIL(qPrintable(QStringLiteral("action of step %1 failed").arg(step)));
        }
        verifyAgainst(m, step);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

UI_TEST_MAIN(LongSessionTest)
#include "tst_long_session.moc"

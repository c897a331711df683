// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// A long session at the window: thousands of random user actions with a fixed seed,
// each checked against a small model of what the window must show. The window may
// never lose a row, miscount, leave a box open or change an answer it should keep.

#include "number_text/number_text.h"
#include "ui/segment_length.h"
#include "ui/widgets/string_grid.h"
#include "ui_test_main.h"
#include "window_driver.h"
#include "window_test.h"
#include "window_texts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <optional>
#include <random>
#include <variant>
#include <vector>

namespace {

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

// Known answers of tab 1, worked out by hand, not by the program's own functions: the
// session drives the window to one of them and checks what it shows.
struct LumpedCase {
    QString count1;
    QString count2;
    QString resistance; // pasted, so that refused texts get in too
    Expect expect;
    QString answer;
};

const std::vector<LumpedCase>& lumpedCases() {
    static const std::vector<LumpedCase> cases = {
        {"1", "0", "10", Expect::Nothing, lengthLine("6 500,00")},
        {"0", "1", "10", Expect::Nothing, lengthLine("4 333,33")},
        {"3", "2", "10", Expect::Nothing, lengthLine("1 083,33")},
        {"1", "12", "16", Expect::Nothing, lengthLine("265,63")},
        {"2", "4", "8", Expect::Nothing, lengthLine("1 015,62")},
        {"1", "0", "0,1", Expect::Nothing, lengthLine("650 000,00")},
        {"0", "24", "10", Expect::Nothing, lengthLine("0,00")},
        {"0", "25", "10", Expect::Nothing, PowerExceeded},
        {"0", "0", "10", Expect::InputError, {}},
        {"1", "0", "0", Expect::InputError, {}},
        {"1", "0", "-10", Expect::InputError, {}},
        {"0", "0", "", Expect::ConversionError, {}},
        {"1", "0", "1.5", Expect::ConversionError, {}},
    };
    return cases;
}

// Known chains of tab 2, power unit first, with their verdicts.
struct ChainCase {
    std::vector<std::pair<QString, QString>> rows; // length, type
    QString resistance;
    Expect expect;
    QString answer;
};

const std::vector<ChainCase>& chainCases() {
    static const std::vector<ChainCase> cases = {
        {{{"100", Ex}}, "10", Expect::Nothing, Acceptable},
        {{{"500", Ex}, {"500", XX}}, "10", Expect::Nothing, Acceptable},
        {{{"1000", Ex}, {"1000", Ex}, {"1000", Ex}}, "10", Expect::Nothing, NotAcceptable},
        {{{"6500", XX}}, "10", Expect::Nothing, Acceptable},
        {{{"6501", XX}}, "10", Expect::Nothing, NotAcceptable},
        {{{"100", Ex}}, "-10", Expect::InputError, {}},
        {{{"1,5", Ex}}, "", Expect::ConversionError, {}},
    };
    return cases;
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

// What «Добавить» does with the field as the model has it: the length is read by the
// check's own conversion, and one it cannot read or that is below zero is refused.
Expect addingExpects(const Model& m) {
    if (m.edit2.isEmpty() || m.rows.size() >= 100) {
        return Expect::InputError;
    }
    const ui::SegmentLengthReading reading = ui::readSegmentLength(m.edit2);
    if (std::holds_alternative<number_text::NumberConversionError>(reading)) {
        return Expect::ConversionError;
    }
    return std::holds_alternative<float>(reading) ? Expect::Nothing : Expect::InputError;
}

} // namespace

class LongSessionTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void randomSessionMatchesTheModel();

private:
    void showTab(int index);
    void clickExpecting(QPushButton* button, Expect expect);
    // Clicks and closes a box if one opens; true when one did.
    bool clickAnyOutcome(QPushButton* button);
    void verifyAgainst(const Model& model, int step);
};

void LongSessionTest::showTab(int index) {
    QTabBar* bar = controls().TabSheet->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QCOMPARE(controls().TabSheet->currentIndex(), index);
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

bool LongSessionTest::clickAnyOutcome(QPushButton* button) {
    fixture_.boxes().expectBox();
    driver::click(button);
    return fixture_.boxes().takeBoxIfAny().has_value();
}

void LongSessionTest::verifyAgainst(const Model& m, int step) {
    const QByteArray where = "after step " + QByteArray::number(step);
    const int n = static_cast<int>(m.rows.size());
    QVERIFY2(segmentRows(controls()) == n, where.constData());
    QVERIFY2(controls().StringGrid1->rowCount() == std::max(3, n), where.constData());
    QVERIFY2(controls().Label8->text() == QStringLiteral("L%1=").arg(n + 1), where.constData());
    for (int k = 1; k <= n; ++k) {
        const Model::Row& row = m.rows[static_cast<std::size_t>(k - 1)];
        QVERIFY2(controls().StringGrid1->cell(0, k) == QString::number(k), where.constData());
        QVERIFY2(controls().StringGrid1->cell(1, k) == row.length, where.constData());
        QVERIFY2(controls().StringGrid1->cell(2, k) == row.type, where.constData());
    }
    for (int k = n + 1; k <= 3; ++k) {
        QVERIFY2(controls().StringGrid1->cell(1, k).isEmpty(), where.constData());
    }
    QVERIFY2(controls().Edit1->text() == m.edit1, where.constData());
    QVERIFY2(controls().Edit2->text() == m.edit2, where.constData());
    QVERIFY2(controls().Edit4->text() == m.edit4, where.constData());
    QVERIFY2(controls().Label7->text() == m.answer1, where.constData());
    QVERIFY2(controls().Label12->text() == m.answer2, where.constData());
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
        QLineEdit* const fields[] = {controls().Edit1, controls().Edit2, controls().Edit4};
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
            driver::pick(controls().ComboBox1, m.count1);
            driver::pick(controls().ComboBox2, m.count2);
            break;
        case 3: // pick the sensor type
            showTab(1);
            m.type = chance(2) ? Ex : XX;
            driver::pick(controls().ComboBox5, m.type);
            break;
        case 4:
        case 5: { // add a segment, more often than the rest so that chains grow long
            showTab(1);
            const Expect expect = addingExpects(m);
            clickExpecting(controls().Button2, expect);
            if (expect == Expect::Nothing) {
                m.rows.push_back({m.edit2, m.type});
            }
            break;
        }
        case 6: // delete the last segment
            showTab(1);
            driver::click(controls().Button3);
            if (!m.rows.empty()) {
                m.rows.pop_back();
            }
            break;
        case 7: { // tab 1, driven to a case of known answer
            showTab(0);
            const LumpedCase& c = lumpedCases()[chance(static_cast<int>(lumpedCases().size()))];
            driver::pick(controls().ComboBox1, c.count1);
            driver::pick(controls().ComboBox2, c.count2);
            driver::repaste(controls().Edit1, c.resistance);
            m.count1 = c.count1;
            m.count2 = c.count2;
            m.edit1 = c.resistance;
            clickExpecting(controls().Button1, c.expect);
            if (c.expect == Expect::Nothing) {
                m.answer1 = c.answer;
            }
            break;
        }
        case 8: { // tab 2
            showTab(1);
            if (m.rows.size() <= 3 && chance(2) == 0) {
                // A short table is cleared and a chain of known verdict entered.
                while (!m.rows.empty()) {
                    driver::click(controls().Button3);
                    m.rows.pop_back();
                }
                const ChainCase& c = chainCases()[chance(static_cast<int>(chainCases().size()))];
                for (const auto& [length, type] : c.rows) {
                    driver::repaste(controls().Edit2, length);
                    driver::pick(controls().ComboBox5, type);
                    driver::click(controls().Button2);
                    m.rows.push_back({length, type});
                }
                m.edit2 = c.rows.back().first;
                m.type = c.rows.back().second;
                driver::repaste(controls().Edit4, c.resistance);
                m.edit4 = c.resistance;
                clickExpecting(controls().Button4, c.expect);
                if (c.expect == Expect::Nothing) {
                    m.answer2 = c.answer;
                }
            } else if (m.rows.empty()) {
                clickExpecting(controls().Button4, Expect::InputError);
            } else {
                // Any other chain: one of the two verdicts, or a box, and nothing else
                // changes (checked after the step).
                if (!clickAnyOutcome(controls().Button4)) {
                    const QString verdict = controls().Label12->text();
                    QVERIFY2(verdict == Acceptable || verdict == NotAcceptable,
                             qPrintable(verdict));
                    m.answer2 = verdict;
                }
            }
            break;
        }
        default: // look at the other tab
            showTab(1 - controls().TabSheet->currentIndex());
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

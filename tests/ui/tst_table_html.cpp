// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The segment table on the clipboard as an HTML table beside its text, for Calc and
// Writer: the same cells, the row numbers and lengths with their values as numbers
// (in each locale's own writing of them), the header and the types as text.

#include "ui/html_table.h"
#include "ui/widgets/string_grid.h"
#include "ui_test_main.h"
#include "window_driver.h"
#include "window_fixture.h"
#include "window_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// The HTML row of a cell written twice, in a number column and in a text column: the
// number column carries the value (none: a text cell), the other is text whatever it
// holds.
QString rowOfNumberAndText(const QString& cell, const QString& value) {
    const QString number =
        value.isEmpty() ? QStringLiteral("<td>") : QStringLiteral("<td sdval=\"%1\">").arg(value);
    return QStringLiteral("<tr>%1%2</td><td>%2</td></tr>").arg(number, cell.toHtmlEscaped());
}

// The table of a row data function's cell, in a number column (or a figure column) and
// in a text column, holds the value the row expects.
void checkNumberColumn(bool figures) {
    QFETCH(QLocale, locale);
    QFETCH(QString, cell);
    QFETCH(QString, value);
    QLocale::setDefault(locale);
    const QList<QStringList> lines{{QStringLiteral("a"), QStringLiteral("b")}, {cell, cell}};
    const QString html =
        figures ? ui::htmlTable(lines, {}, {}, {0}) : ui::htmlTable(lines, {}, {0});
    QVERIFY2(html.contains(rowOfNumberAndText(cell, value)), qPrintable(html));
}

} // namespace

class TableHtmlTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void copiedTableIsAnHtmlTable();
    void numbersCarryTheirValue_data();
    void numbersCarryTheirValue();
    void cellsAreEscapedAndBold();
    void figuresCarryTheirValue_data();
    void figuresCarryTheirValue();
};

void TableHtmlTest::copiedTableIsAnHtmlTable() {
    WindowFixture fixture;
    fixture.open();
    const FormControls& controls = fixture.controls();
    controls.TabSheet->setCurrentWidget(controls.TabSheet2);
    driver::pick(controls.ComboBox5, XX);
    driver::repaste(controls.Edit2, QStringLiteral("100"));
    driver::click(controls.Button2);
    driver::pick(controls.ComboBox5, Ex);
    driver::repaste(controls.Edit2, QStringLiteral("2,5"));
    driver::click(controls.Button2);
    controls.StringGrid1->clearSelection();
    controls.StringGrid1->setFocus(Qt::MouseFocusReason);
    QApplication::clipboard()->clear();
    QTest::keyClick(controls.StringGrid1, Qt::Key_C, Qt::ControlModifier);

    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    QCOMPARE(data->text(),
             QStringLiteral("№\tДлина\tТип датчика\n1\t100\t%1\n2\t2,5\t%2\n").arg(XX, Ex));
    QVERIFY(data->hasHtml());
    const QString html = data->html();
    QVERIFY2(html.contains(QStringLiteral("charset=utf-8")), qPrintable(html));
    const QString table = html.mid(html.indexOf(QStringLiteral("<table>")));
    QCOMPARE(table, QStringLiteral("<table><tr><th>№</th><th>Длина</th><th>Тип датчика</th></tr>"
                                   "<tr><td sdval=\"1\">1</td><td sdval=\"100\">100</td><td>%1</td>"
                                   "</tr><tr><td sdval=\"2\">2</td><td sdval=\"2.5\">2,5</td>"
                                   "<td>%2</td></tr></table></body></html>")
                        .arg(XX, Ex));
    fixture.close();
}

void TableHtmlTest::numbersCarryTheirValue_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("value"); // empty: a text cell
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("ru: decimal comma") << ru << "2,5"
                                       << "2.5";
    QTest::newRow("ru: the decimal the user wrote, not a float's") << ru << "0,1"
                                                                   << "0.1";
    QTest::newRow("ru: negative") << ru << "-3,75"
                                  << "-3.75";
    QTest::newRow("ru: a point is no decimal there") << ru << "2.5"
                                                     << "";
    QTest::newRow("ru: digit groups, which lengths never have") << ru << "1 000"
                                                                << "";
    QTest::newRow("ru: a big length") << ru << "123456789012345"
                                      << "123456789012345";
    QTest::newRow("de: decimal comma") << de << "2,5"
                                       << "2.5";
    QTest::newRow("de: a point groups digits there") << de << "1.500"
                                                     << "";
    QTest::newRow("en: decimal point") << en << "2.5"
                                       << "2.5";
    QTest::newRow("en: a comma groups digits there") << en << "2,5"
                                                     << "";
    QTest::newRow("not a number") << ru << "ЛУМ-7-XX"
                                  << "";
    QTest::newRow("empty") << ru << ""
                           << "";
    QTest::newRow("overflow") << ru << "1e400"
                              << "";
}

void TableHtmlTest::numbersCarryTheirValue() {
    checkNumberColumn(false);
}

// The conductor choice's rows: a bold row, and markup in a cell shown as text.
void TableHtmlTest::cellsAreEscapedAndBold() {
    const QString html =
        ui::htmlTable({{QStringLiteral("<h>")}, {QStringLiteral("a & b")}, {QStringLiteral("0,5")}},
                      {false, false, true});
    QVERIFY2(html.contains(QStringLiteral("<tr><th>&lt;h&gt;</th></tr><tr><td>a &amp; b</td></tr>"
                                          "<tr><td><b>0,5</b></td></tr>")),
             qPrintable(html));
}

// The program's own figures (a chain's voltages and currents) carry the locale's digit
// groups; their value is read with them, by the locale's rules, and only with them.
void TableHtmlTest::figuresCarryTheirValue_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("value"); // empty: a text cell
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("ru: decimals") << ru << "10,60"
                                  << "10.6";
    QTest::newRow("ru: a no-break space between groups") << ru << "6\u00a0010,00"
                                                         << "6010";
    QTest::newRow("ru: 39 digits") << ru << QLocale(ru).toString(3.4e38, 'f', 2) << "3.4e+38";
    QTest::newRow("ru: a plain space is no group") << ru << "6 010,00"
                                                   << "";
    QTest::newRow("ru: a group of two") << ru << "1\u00a050,5"
                                        << "";
    QTest::newRow("de: points between groups") << de << "6.010,00"
                                               << "6010";
    QTest::newRow("en: commas between groups") << en << "6,010.00"
                                               << "6010";
    QTest::newRow("not a number") << ru << "Блок питания"
                                  << "";
}

void TableHtmlTest::figuresCarryTheirValue() {
    checkNumberColumn(true);
}

UI_TEST_MAIN(TableHtmlTest)
#include "tst_table_html.moc"

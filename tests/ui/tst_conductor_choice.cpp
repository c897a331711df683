// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// «Подбор сечения» as a user meets it: opened by F3, from the result line's menu or
// the resistance field's, on both tabs; every row the answer the window would give
// with that resistance typed in; a row taken over into the field by Enter or a double
// click; the inputs «Рассчитать» refuses refused here with the same boxes.

#include "app/toolkit_translations.h"
#include "context_menu.h"
#include "ui/conductor_choice/conductor_dialog.h"
#include "ui/conductor_choice/conductor_table_model.h"
#include "ui_test_main.h"
#include "window_driver.h"
#include "window_test.h"
#include "window_texts.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <memory>

using ui::conductor_choice::ConductorDialog;

namespace {

// The row of a conductor by its cross-section as the first column shows it.
int rowOf(const ConductorDialog& dialog, const QString& crossSection) {
    const auto& rows = dialog.model().rows();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).crossSection == crossSection) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QStringList cellsOf(const ConductorDialog& dialog, const QString& crossSection) {
    const int row = rowOf(dialog, crossSection);
    return row < 0 ? QStringList() : dialog.model().cells(row);
}

QString markedCrossSection(const ConductorDialog& dialog) {
    for (const auto& row : dialog.model().rows()) {
        if (row.thinnestPassing) {
            return row.crossSection;
        }
    }
    return {};
}

} // namespace

class ConductorChoiceTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { translations_ = std::make_unique<ui::ToolkitTranslations>(); }
    void init();
    void cleanup();

    void rowsAreTheWindowsAnswers_data();
    void rowsAreTheWindowsAnswers();
    void everyRowIsTheWindowsOwnAnswer_data();
    void everyRowIsTheWindowsOwnAnswer();
    void followsTheRegionalFormat();
    void powerBeyondTheUnitNamesNoConductor();
    void lumpedByKeyboardOnly();
    void chainByKeyboardOnly();
    void byMouseFromTheMenus_data();
    void byMouseFromTheMenus();
    void refusedAsTheWindowRefuses_data();
    void refusedAsTheWindowRefuses();
    void unreadableDialogFieldKeepsTheRows();
    void copiesAsTextAndHtml();
    void screenReaderNamesTheMarkedRow();
    void fitsTheScreen();

private:
    // The dialog once it is shown, or nullptr after a wait.
    ConductorDialog* dialog();
    ConductorDialog* openWithF3(QWidget* from);
    void lumpedInputs(const QString& nEx, const QString& nXX, const QString& resistance);
    void chainInputs(int rows, const QString& length, const QString& resistance);
    // Picks the class and types the temperature and length into the dialog, each
    // confirmed with Enter, as a user does.
    static void choose(ConductorDialog* dialog, int conductorClass, const QString& celsius,
                       const QString& length = {});
    std::unique_ptr<ui::ToolkitTranslations> translations_;
};

void ConductorChoiceTest::init() {
    WindowTest::init();
    fixture_.boxes().allowWindow(QStringLiteral("ConductorChoice"));
    QApplication::clipboard()->clear();
}

void ConductorChoiceTest::cleanup() {
    if (ConductorDialog* open = fixture_.window().findChild<ConductorDialog*>()) {
        open->reject();
    }
    WindowTest::cleanup();
}

ConductorDialog* ConductorChoiceTest::dialog() {
    ConductorDialog* found = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            found = fixture_.window().findChild<ConductorDialog*>();
            return found != nullptr && found->isVisible();
        },
        5000);
    return shown ? found : nullptr;
}

ConductorDialog* ConductorChoiceTest::openWithF3(QWidget* from) {
    from->setFocus();
    QTest::keyClick(from, Qt::Key_F3);
    ConductorDialog* open = dialog();
    // The dialog takes the keys, as it asks the window system to.
    if (open != nullptr && !QTest::qWaitFor([open] { return open->isActiveWindow(); }, 5000)) {
        qWarning("the dialog never became the active window");
        return nullptr;
    }
    return open;
}

void ConductorChoiceTest::lumpedInputs(const QString& nEx, const QString& nXX,
                                       const QString& resistance) {
    controls().TabSheet->setCurrentIndex(0);
    driver::pick(controls().ComboBox1, nEx);
    driver::pick(controls().ComboBox2, nXX);
    driver::repaste(controls().Edit1, resistance);
}

void ConductorChoiceTest::chainInputs(int rows, const QString& length, const QString& resistance) {
    controls().TabSheet->setCurrentIndex(1);
    driver::retype(controls().Edit2, length);
    for (int i = 0; i < rows; ++i) {
        driver::click(controls().Button2);
    }
    driver::repaste(controls().Edit4, resistance);
}

void ConductorChoiceTest::choose(ConductorDialog* dialog, int conductorClass,
                                 const QString& celsius, const QString& length) {
    auto* classList = dialog->findChild<QComboBox*>(QStringLiteral("conductorClass"));
    auto* temperature = dialog->findChild<QComboBox*>(QStringLiteral("conductorTemperature"));
    QVERIFY(classList != nullptr && temperature != nullptr);
    classList->setFocus();
    QTest::keyClick(classList, conductorClass == 0 ? Qt::Key_Home : Qt::Key_End);
    QLineEdit* typed = temperature->lineEdit();
    typed->setFocus();
    QTest::keyClick(typed, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(typed, celsius);
    QTest::keyClick(typed, Qt::Key_Return);
    if (!length.isNull()) {
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("neededLength"));
        QVERIFY(field != nullptr);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, length);
        QTest::keyClick(field, Qt::Key_Return);
    }
}

// Worked by hand from the formulas. Tab 1, one Ex sensor (2 W): the current at 10 V is
// 0.2 A and L = 26 V / (2 r I) = 65 / r with r in ohms per kilometre. Tab 2, rows of
// Ex sensors (3 W) walked from the far end at U = 10 V; rigid conductors are classes
// 1 and 2. At 70 °C copper resists 1 + 0.00393 × 50 = 1.1965 times its 20 °C figure.
void ConductorChoiceTest::rowsAreTheWindowsAnswers_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("conductorClass");
    QTest::addColumn<QString>("celsius");
    QTest::addColumn<QString>("crossSection");
    QTest::addColumn<QStringList>("cells");

    // 65 / 36 km = 1 805,555… m; 65 / 53 = 1 226,415…; 65 / 1,15 = 56 521,739…
    QTest::newRow("1 Ex, 0,5 mm², class 1, 20 °C")
        << 0 << 0 << "20"
        << "0,5" << QStringList{"0,5", "36", ru("1 805,56") + " м"};
    QTest::newRow("1 Ex, 0,35 mm², class 1, 20 °C")
        << 0 << 0 << "20"
        << "0,35" << QStringList{"0,35", "53", ru("1 226,42") + " м"};
    QTest::newRow("1 Ex, 16 mm², class 1, 20 °C")
        << 0 << 0 << "20"
        << "16" << QStringList{"16", "1,15", ru("56 521,74") + " м"};
    // 39,0 Ω/km: 65 / 39 = 1 666,666… m.
    QTest::newRow("1 Ex, 0,5 mm², class 5, 20 °C")
        << 0 << 1 << "20"
        << "0,5" << QStringList{"0,5", "39", ru("1 666,67") + " м"};
    // 12,1 × 1,1965 = 14,47765, typed as 14,478: 65 / 14,478 = 4 489,570… m.
    QTest::newRow("1 Ex, 1,5 mm², class 1, 70 °C")
        << 0 << 0 << "70"
        << "1,5" << QStringList{"1,5", "14,478", ru("4 489,57") + " м"};
    // One 100 m segment: V0 = 10 + 2 × 0,036 Ω/m × 100 m × 0,3 A = 12,16 V.
    QTest::newRow("chain 1 × 100 m, 0,5 mm², class 1, 20 °C")
        << 1 << 0 << "20"
        << "0,5" << QStringList{"0,5", "36", "допустим", "12,16", "0,300"};
}

void ConductorChoiceTest::rowsAreTheWindowsAnswers() {
    QFETCH(int, tab);
    QFETCH(int, conductorClass);
    QFETCH(QString, celsius);
    QFETCH(QString, crossSection);
    QFETCH(QStringList, cells);
    if (tab == 0) {
        lumpedInputs("1", "0", "10");
    } else {
        chainInputs(1, "100", "10");
    }
    ConductorDialog* open = openWithF3(tab == 0 ? controls().Edit1 : controls().Edit4);
    QVERIFY(open != nullptr);
    choose(open, conductorClass, celsius);
    QCOMPARE(cellsOf(*open, crossSection), cells);
    // The user's own cable heads the list, its text as typed and its answer the window's.
    QCOMPARE(open->model().rows().at(0).resistance, QStringLiteral("10"));
    QVERIFY(open->model().rows().at(0).own);
}

// Each row taken over and calculated by the window gives the row's figure: warm
// flexible conductors, whose texts have three decimals, on both tabs.
void ConductorChoiceTest::everyRowIsTheWindowsOwnAnswer_data() {
    QTest::addColumn<int>("tab");
    QTest::newRow("Вариант1, 5 Ex + 3 XX") << 0;
    QTest::newRow("Вриант2, 6 × 250 m Ex") << 1;
}

void ConductorChoiceTest::everyRowIsTheWindowsOwnAnswer() {
    QFETCH(int, tab);
    if (tab == 0) {
        lumpedInputs("5", "3", "10");
    } else {
        chainInputs(6, "250", "10");
    }
    QLineEdit* field = tab == 0 ? controls().Edit1 : controls().Edit4;
    QPushButton* calculate = tab == 0 ? controls().Button1 : controls().Button4;
    QLabel* line = tab == 0 ? controls().Label7 : controls().Label12;
    int passing = 0;
    for (int row = 1; row <= 10; ++row) {
        ConductorDialog* open = openWithF3(field);
        QVERIFY(open != nullptr);
        choose(open, 1, "90");
        const QStringList cells = open->model().cells(row);
        passing += open->model().rows().at(row).passes ? 1 : 0;
        auto* table = open->findChild<QTableView*>(QStringLiteral("conductorTable"));
        table->setCurrentIndex(table->model()->index(row, 0));
        QTest::keyClick(table, Qt::Key_Return);
        QTRY_VERIFY(fixture_.window().findChild<ConductorDialog*>() == nullptr);
        QCOMPARE(field->text(), cells.at(1));
        QCOMPARE(field->text().section(QLatin1Char(','), 1).size(), 3);
        // The desktop gives the window back its activation.
        fixture_.window().activateWindow();
        QTRY_VERIFY(fixture_.window().isActiveWindow());
        driver::click(calculate);
        if (tab == 0) {
            QCOMPARE(line->text(),
                     QStringLiteral("Максимальная длина кабеля (Lmax) составит  ") + cells.at(2));
        } else {
            QCOMPARE(line->text(),
                     cells.at(2) == QStringLiteral("допустим") ? Acceptable : NotAcceptable);
        }
    }
    // Both kinds of answer were met: the thinnest conductors fail, the thickest pass.
    if (tab == 1) {
        QVERIFY(passing > 0 && passing < 10);
    }
}

// The resistance texts and the figures in the user's regional format: an English
// session types a decimal point and groups the length with commas.
void ConductorChoiceTest::followsTheRegionalFormat() {
    fixture_.close();
    fixture_.open(QLocale(QLocale::English, QLocale::UnitedStates));
    fixture_.boxes().allowWindow(QStringLiteral("ConductorChoice"));
    lumpedInputs("1", "0", "10");
    ConductorDialog* open = openWithF3(controls().Edit1);
    QVERIFY(open != nullptr);
    QCOMPARE(cellsOf(*open, "0.75"), QStringList({"0.75", "24.5", "2,653.06 м"}));
    choose(open, 0, "70");
    QCOMPARE(cellsOf(*open, "1.5"), QStringList({"1.5", "14.478", "4,489.57 м"}));
}

// 25 XX sensors draw 75 W, more than the unit's 72: every row says so, none is marked,
// and the line under the table does not ask for a length that would not help.
void ConductorChoiceTest::powerBeyondTheUnitNamesNoConductor() {
    lumpedInputs("0", "25", "10");
    ConductorDialog* open = openWithF3(controls().Edit1);
    QVERIFY(open != nullptr);
    choose(open, 0, "20", "10");
    for (int row = 0; row < open->model().rowCount(); ++row) {
        QCOMPARE(open->model().cells(row).at(2), QStringLiteral("мощность превышена"));
    }
    QCOMPARE(markedCrossSection(*open), QString());
    auto* summary = open->findChild<QLabel*>(QStringLiteral("conductorSummary"));
    QCOMPARE(summary->text(), QStringLiteral("Допустимая мощность превышена: никакое сечение не "
                                             "поможет. Уменьшите количество сигнализаторов."));
}

// Tab 1 without the mouse: F3 in the resistance field, the length needed, the marked
// row is current, Enter takes it; then Enter in the field answers with it.
void ConductorChoiceTest::lumpedByKeyboardOnly() {
    lumpedInputs("1", "0", "10");
    QLineEdit* field = controls().Edit1;
    ConductorDialog* open = openWithF3(field);
    QVERIFY(open != nullptr);
    QCOMPARE(open->windowTitle(), QStringLiteral("Подбор сечения"));
    // 2 000 m needs r ≤ 65 / 2 000 km = 32,5 Ω/km: 0,5 mm² (36) is too thin, 0,75 (24,5)
    // will do.
    choose(open, 0, "20", "2000");
    QCOMPARE(markedCrossSection(*open), QStringLiteral("0,75"));
    auto* table = open->findChild<QTableView*>(QStringLiteral("conductorTable"));
    table->setFocus();
    // Up to the user's own row and down to the marked one again, by the arrow keys.
    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(table->currentIndex().row(), 0);
    const int marked = rowOf(*open, "0,75");
    for (int i = 0; i < marked; ++i) {
        QTest::keyClick(table, Qt::Key_Down);
    }
    QTest::keyClick(table, Qt::Key_Return);
    QTRY_VERIFY(fixture_.window().findChild<ConductorDialog*>() == nullptr);
    QCOMPARE(field->text(), QStringLiteral("24,5"));
    // The keys go on in the field the row went to.
    QCOMPARE(fixture_.window().focusWidget(), field);
    // The answer line waits for «Рассчитать».
    QCOMPARE(controls().Label7->text(), QString());
    // The desktop gives the window back its activation; Tab goes on to «Рассчитать».
    fixture_.window().activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), controls().Button1);
    QTest::keyClick(controls().Button1, Qt::Key_Return);
    // 65 / 24,5 km = 2 653,061… m.
    QCOMPARE(controls().Label7->text(), lengthLine("2 653,06"));
}

// Tab 2: three 1 000 m segments of Ex sensors. At 12,1 Ω/km (1,5 mm²) the unit would
// have to give 42,72 V; at 7,41 (2,5 mm²) 31,52 V at 0,644 A, worked pass by pass.
void ConductorChoiceTest::chainByKeyboardOnly() {
    chainInputs(3, "1000", "10");
    ConductorDialog* open = openWithF3(controls().Button4);
    QVERIFY(open != nullptr);
    QCOMPARE(markedCrossSection(*open), QStringLiteral("2,5"));
    QCOMPARE(cellsOf(*open, "1,5"), QStringList({"1,5", "12,1", "недопустим", "42,72", "0,578"}));
    QCOMPARE(cellsOf(*open, "2,5"), QStringList({"2,5", "7,41", "допустим", "31,52", "0,644"}));
    // The user's own 10 Ω/km as the result line would judge it.
    QCOMPARE(open->model().cells(0), QStringList({"ваш кабель", "10", "недопустим", "37,83",
                                                  open->model().cells(0).at(4)}));
    // Opened on the marked row: Enter takes it.
    auto* table = open->findChild<QTableView*>(QStringLiteral("conductorTable"));
    QTRY_COMPARE(QApplication::activeWindow(), open);
    QCOMPARE(QApplication::focusWidget(), table);
    QCOMPARE(table->currentIndex().row(), rowOf(*open, "2,5"));
    QTest::keyClick(table, Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_VERIFY(fixture_.window().findChild<ConductorDialog*>() == nullptr);
    QCOMPARE(controls().Edit4->text(), QStringLiteral("7,41"));
    QCOMPARE(controls().Label12->text(), QString());
    driver::click(controls().Button4);
    QCOMPARE(controls().Label12->text(), Acceptable);
}

void ConductorChoiceTest::byMouseFromTheMenus_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("fromField");
    QTest::newRow("tab 1, result line") << 0 << false;
    QTest::newRow("tab 1, resistance field") << 0 << true;
    QTest::newRow("tab 2, result line") << 1 << false;
    QTest::newRow("tab 2, resistance field") << 1 << true;
}

void ConductorChoiceTest::byMouseFromTheMenus() {
    QFETCH(int, tab);
    QFETCH(bool, fromField);
    driver::answer(controls(), tab + 1, false); // the driver counts the tabs from 1
    QLabel* line = tab == 0 ? controls().Label7 : controls().Label12;
    QLineEdit* field = tab == 0 ? controls().Edit1 : controls().Edit4;
    const QString answer = line->text();
    QWidget* menuOf = fromField ? static_cast<QWidget*>(field) : line;
    const ContextMenu menu = chooseFromContextMenu(menuOf, QPoint(5, menuOf->height() / 2),
                                                   QStringLiteral("Подбор сечения…"));
    QVERIFY2(menu.chosen, qPrintable(menu.items.join(QStringLiteral(" | "))));
    ConductorDialog* open = dialog();
    QVERIFY(open != nullptr);
    // Flexible conductors, picked with the mouse; 4 mm² double-clicked.
    auto* classList = open->findChild<QComboBox*>(QStringLiteral("conductorClass"));
    driver::pick(classList, QStringLiteral("5 и 6: гибкие"));
    auto* table = open->findChild<QTableView*>(QStringLiteral("conductorTable"));
    const QModelIndex cell = table->model()->index(rowOf(*open, "4"), 1);
    const QPoint centre = table->visualRect(cell).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
    QTRY_VERIFY(fixture_.window().findChild<ConductorDialog*>() == nullptr);
    QCOMPARE(field->text(), QStringLiteral("4,95"));
    QCOMPARE(line->text(), answer);
}

void ConductorChoiceTest::refusedAsTheWindowRefuses_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("resistance");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("message");
    // «Рассчитать»'s own refusals: no sensor, no segment, a resistance of 0 (no longest
    // cable), a text that is no number.
    QTest::newRow("tab 1, no sensors") << 0 << "10" << 0 << "Ошибка ввода данных";
    QTest::newRow("tab 1, no sensors, unreadable resistance")
        << 0 << "1,2,3" << 0 << quoted("1,2,3") + " не является допустимым числом.";
    QTest::newRow("tab 1, resistance 0") << 0 << "0" << 1 << "Ошибка ввода данных";
    QTest::newRow("tab 2, empty table") << 1 << "" << 0 << "Ошибка ввода данных";
    QTest::newRow("tab 2, unreadable resistance")
        << 1 << "," << 1 << quoted(",") + " не является допустимым числом.";
}

void ConductorChoiceTest::refusedAsTheWindowRefuses() {
    QFETCH(int, tab);
    QFETCH(QString, resistance);
    QFETCH(int, rows);
    QFETCH(QString, message);
    QPushButton* calculate = tab == 0 ? controls().Button1 : controls().Button4;
    QLabel* line = tab == 0 ? controls().Label7 : controls().Label12;
    if (tab == 0) {
        lumpedInputs(QString::number(rows), "0", resistance);
    } else {
        chainInputs(rows, "100", resistance);
    }
    // What «Рассчитать» shows for these inputs, then what F3 shows.
    fixture_.boxes().expectBox();
    driver::click(calculate);
    const std::optional<ModalBoxWatcher::Box> byButton = fixture_.boxes().takeBox();
    QVERIFY(byButton);
    // The box gave the window back its activation, as a desktop does.
    fixture_.window().activateWindow();
    QTRY_VERIFY(fixture_.window().isActiveWindow());
    QLineEdit* field = tab == 0 ? controls().Edit1 : controls().Edit4;
    field->setFocus();
    fixture_.boxes().expectBox();
    QTest::keyClick(field, Qt::Key_F3);
    const std::optional<ModalBoxWatcher::Box> byF3 = fixture_.boxes().takeBox();
    QVERIFY(byF3);
    QCOMPARE(byF3->text, message);
    QCOMPARE(byF3->text, byButton->text);
    QCOMPARE(byF3->title, byButton->title);
    QCOMPARE(byF3->icon, byButton->icon);
    QVERIFY(fixture_.window().findChild<ConductorDialog*>() == nullptr);
    QCOMPARE(line->text(), QString());
    QCOMPARE(field->text(), resistance);
}

// A temperature the conversion cannot read, pasted into the dialog's field: the
// conversion's box, and the rows stay those of the last temperature read.
void ConductorChoiceTest::unreadableDialogFieldKeepsTheRows() {
    lumpedInputs("1", "0", "10");
    ConductorDialog* open = openWithF3(controls().Edit1);
    QVERIFY(open != nullptr);
    choose(open, 0, "70");
    const QStringList before = cellsOf(*open, "1,5");
    QCOMPARE(before.at(1), QStringLiteral("14,478"));
    auto* temperature = open->findChild<QComboBox*>(QStringLiteral("conductorTemperature"));
    QApplication::clipboard()->setText(QStringLiteral("7O"));
    QLineEdit* typed = temperature->lineEdit();
    typed->setFocus();
    QTest::keyClick(typed, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(typed, Qt::Key_V, Qt::ControlModifier);
    fixture_.boxes().expectBox();
    QTest::keyClick(typed, Qt::Key_Return);
    const std::optional<ModalBoxWatcher::Box> box = fixture_.boxes().takeBox();
    QVERIFY(box);
    QCOMPARE(box->text,
             quoted(QStringLiteral("7O")) + QStringLiteral(" не является допустимым числом."));
    QCOMPARE(cellsOf(*open, "1,5"), before);
    // Out of the range copper's coefficient holds for: the input-error box with its reason.
    QTest::keyClick(typed, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(typed, QStringLiteral("900"));
    fixture_.boxes().expectBox();
    QTest::keyClick(typed, Qt::Key_Return);
    const std::optional<ModalBoxWatcher::Box> range = fixture_.boxes().takeBox();
    QVERIFY(range);
    QCOMPARE(range->text, QStringLiteral("Ошибка ввода данных"));
    QCOMPARE(range->informative, QStringLiteral("Температура жил должна быть от -50 до 200 °C."));
    QCOMPARE(cellsOf(*open, "1,5"), before);
}

void ConductorChoiceTest::copiesAsTextAndHtml() {
    chainInputs(1, "100", "10");
    ConductorDialog* open = openWithF3(controls().Edit4);
    QVERIFY(open != nullptr);
    auto* table = open->findChild<QTableView*>(QStringLiteral("conductorTable"));
    table->setFocus();
    // One row selected: the header and that row; none: all rows.
    table->selectRow(rowOf(*open, "0,5"));
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QString header = QStringLiteral(
        "Сечение, мм²\tСопротивление, Ом/км\tВариант подключения\tНапряжение блока, В\tТок, А\n");
    QCOMPARE(QApplication::clipboard()->text(),
             header + QStringLiteral("0,5\t36\tдопустим\t12,16\t0,300\n"));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data->hasHtml());
    QVERIFY(data->html().contains(QStringLiteral("<td>0,5</td><td>36</td><td>допустим</td>")));

    table->clearSelection();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    // The header, the user's cable, ten conductors and the final line end.
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.at(1), QStringLiteral("ваш кабель\t10\tдопустим\t10,60\t0,300"));
}

void ConductorChoiceTest::screenReaderNamesTheMarkedRow() {
    chainInputs(3, "1000", "10");
    ConductorDialog* open = openWithF3(controls().Edit4);
    QVERIFY(open != nullptr);
    auto* table = open->findChild<QTableView*>(QStringLiteral("conductorTable"));
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
    QVERIFY(view != nullptr && view->tableInterface() != nullptr);
    const int marked = rowOf(*open, "2,5");
    QAccessibleInterface* cell = view->tableInterface()->cellAt(marked, 0);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->text(QAccessible::Name),
             QStringLiteral("2,5 мм², самое тонкое подходящее; Сопротивление, Ом/км: 7,41; "
                            "Вариант подключения: допустим; Напряжение блока, В: 31,52; "
                            "Ток, А: 0,644"));
    QCOMPARE(view->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
             QStringLiteral("ваш кабель; Сопротивление, Ом/км: 10; Вариант подключения: "
                            "недопустим; Напряжение блока, В: 37,83; Ток, А: ") +
                 open->model().cells(0).at(4));
    QCOMPARE(view->tableInterface()->columnDescription(3), QStringLiteral("Напряжение блока, В"));
    QVERIFY(view->text(QAccessible::Description).contains(QStringLiteral("2,5 мм²")));
    auto* temperature = open->findChild<QComboBox*>(QStringLiteral("conductorTemperature"));
    QCOMPARE(temperature->accessibleName(), QStringLiteral("Температура жил, °C"));
}

// The whole dialog on the screen, its buttons included, on 1280 × 1024 and 1024 × 768.
void ConductorChoiceTest::fitsTheScreen() {
    chainInputs(1, "100", "10");
    ConductorDialog* open = openWithF3(controls().Edit4);
    QVERIFY(open != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(open));
    const QRect screen = open->screen()->availableGeometry();
    QVERIFY2(screen.contains(open->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3×%4 on %5×%6")
                            .arg(open->frameGeometry().x())
                            .arg(open->frameGeometry().y())
                            .arg(open->frameGeometry().width())
                            .arg(open->frameGeometry().height())
                            .arg(screen.width())
                            .arg(screen.height())));
    for (const char* name : {"takeButton", "copyButton", "closeButton"}) {
        auto* button = open->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY(button != nullptr && button->isVisible());
        QVERIFY(open->rect().contains(QRect(button->mapTo(open, QPoint()), button->size())));
    }
}

UI_TEST_MAIN(ConductorChoiceTest)
#include "tst_conductor_choice.moc"

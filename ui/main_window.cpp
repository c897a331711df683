// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/main_window.h"

#include "calc/line_parameters.h"
#include "ui/answer_copy_key.h"
#include "ui/chain_working_copy.h"
#include "ui/conductor_actions.h"
#include "ui/error_reporting.h"
#include "ui/fonts/fonts.h"
#include "ui/report_action.h"
#include "ui/segment_table_clipboard.h"
#include "ui/segment_table_undo.h"
#include "ui/tab_texts.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/enter_presses_button.h"
#include "ui/widgets/keyboard_context_menu.h"
#include "ui/widgets/list_keys_from_field.h"
#include "ui/widgets/numeric_key_filter.h"
#include "ui/widgets/result_line.h"
#include "ui/widgets/screen_fit.h"
#include "ui/widgets/string_grid.h"
#include "ui/widgets/wheel_needs_focus.h"
#include "ui/widgets/wiring_picture_view.h"
#include "ui/wiring_pictures.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

namespace ui {
namespace {

// The window's client area holds the page control with an 8-pixel margin all round;
// its frame makes the designed outer size of 945 x 854 on a usual desktop.
constexpr QRect PageControlGeometry(8, 8, 921, 801);
constexpr QSize ClientSize(929, 817);
constexpr QPoint ScreenPosition(308, 116);
// That usual desktop's frame, taken until the window system has framed the window.
constexpr QMargins DesignedFrame(8, 29, 8, 8);

QString qt(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A screen reader names the picture and reads out what it shows.
WiringPictureView* makePicture(QWidget* page, const char* name, WiringPictureView::Drawing drawing,
                               const QString& title, const QString& description) {
    auto* picture = new WiringPictureView(std::move(drawing), page);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(145, 48, 545, 217);
    picture->setAccessibleName(title);
    picture->setAccessibleDescription(description);
    return picture;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Программа для расчета длинны линии для ЛУМ-7"));
    setFont(baseFont());
    // The window is the colour of a button face, as the design has it: the role, not a
    // colour copied at start, so that it follows the desktop's theme when that changes.
    // The controls on it take their text colour from the same pairing.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(ClientSize);
    QScrollArea* scrolling = scrollingClientArea(client);
    setCentralWidget(scrolling);
    new ScreenFit(this, scrolling, ScreenPosition, ClientSize, DesignedFrame);
    TabSheet = new QTabWidget(client);
    TabSheet->setObjectName(QStringLiteral("TabSheet"));
    TabSheet->setGeometry(PageControlGeometry);
    v1 = new QWidget;
    v1->setObjectName(QStringLiteral("v1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    for (QWidget* page : {v1, TabSheet2}) {
        page->setFont(controlFont());
    }
    TabSheet->addTab(v1, QStringLiteral("Вариант1"));
    TabSheet->addTab(TabSheet2, QStringLiteral("Вриант2"));
    TabSheet->setCurrentIndex(0);

    buildVariant1Page();
    buildVariant2Page();
    // The figures and SegmentCount start from their member initialisers.
    setUpSegmentTable();
    connectHandlers();
    composeActions();
}

// The table's model announces a reset as it is destroyed, after this window has gone
// but before its controls have.
TForm1::~TForm1() {
    segmentUndo_->stopWatching();
}

void TForm1::setUpSegmentTable() {
    const QStringList header = tab_texts::segmentTableHeader();
    for (int column = 0; column < header.size(); ++column) {
        StringGrid1->setCell(column, 0, header[column]);
    }
    StringGrid1->setColumnWidths({30, 85, 125});
    StringGrid1->setRowHeights(25);
    // Room for the header and three rows; further rows scroll.
    StringGrid1->resize(StringGrid1->columnWidthSum(), StringGrid1->rowHeightSum(3) + 8);
}

void TForm1::connectHandlers() {
    const auto handle = [this](QPushButton* button, void (TForm1::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { reportFailures(this, [this, handler] { (this->*handler)(); }); });
    };
    handle(Button1, &TForm1::Button1Click);
    handle(Button2, &TForm1::Button2Click);
    handle(Button3, &TForm1::Button3Click);
    handle(Button4, &TForm1::Button4Click);
    EnterPressesButton::install({Button1, Button2, Button3, Button4}, this);
    WheelNeedsFocus::install({ComboBox1, ComboBox2, ComboBox5, TabSheet->tabBar()}, this);
    KeyboardContextMenu::install({StringGrid1, Label7, Label12, Edit1, Edit2, Edit4}, this);
    addAnswerCopyKey(TabSheet, {Label7, Label12});

    // One filter serves the three numeric fields; it reads the field it is given.
    numericKeyFilter_ = new NumericKeyFilter(this);
    for (QLineEdit* field : {Edit1, Edit2, Edit4}) {
        field->installEventFilter(numericKeyFilter_);
    }
}

// The commands on the answers and the table, each an object of its own.
void TForm1::composeActions() {
    auto* tableClipboard = new SegmentTableClipboard(
        {StringGrid1, ComboBox5, [this] { return SegmentCount_; },
         [this](const QList<PastedSegment>& segments) { appendPastedSegments(segments); }});
    new ChainWorkingCopy(StringGrid1, tableClipboard->pasteAction(),
                         [this] { return chainWorkingToCopy(); });
    segmentUndo_ = new SegmentTableUndo(
        {StringGrid1, [this] { return SegmentCount_; }, [this] { return tableRows(); },
         [this](const QList<SegmentRow>& rows) { replaceSegments(rows); }});
    new ReportAction(Label7, "saveLumpedReport", Button1, QStringLiteral("Расчёт линии"),
                     [this] { return lumpedReportRequest(); });
    new ReportAction(Label12, "saveChainReport", Button4, QStringLiteral("Расчёт цепочки"),
                     [this] { return chainReportRequest(); });

    // «Подбор сечения» for each tab. It refuses what «Рассчитать» refuses.
    const auto choose = [this](ResultLine* line, QLineEdit* field, const char* name,
                               void (TForm1::*open)()) {
        connect(addConductorChoiceAction(line, field, name), &QAction::triggered, this,
                [this, open] { reportFailures(this, [this, open] { (this->*open)(); }); });
    };
    choose(Label7, Edit1, "chooseLumpedConductor", &TForm1::chooseLumpedConductor);
    choose(Label12, Edit4, "chooseChainConductor", &TForm1::chooseChainConductor);
}

void TForm1::buildVariant1Page() {
    QWidget* page = v1;
    Image2 = makePicture(
        page, "Image2", drawLumpedGroupPicture,
        QStringLiteral("Схема: группа сигнализаторов в конце кабеля"),
        QStringLiteral("Блок питания КВР-5-И или КВР-5, от него кабель длиной Lmax, в конце "
                       "которого подключены все сигнализаторы ЛУМ-7-Ex-XX, ЛУМ-7-Ex-И-XX, "
                       "ЛУМ-7-XX."));
    Label1 = makeLabel(page, "Label1", tab_texts::exCount(), 80, 328);
    Label3 = makeLabel(page, "Label3", tab_texts::exCountSecondLine(), 80, 352);
    ComboBox1 = makeList(page, "ComboBox1", countItems(24), 352, 328, 57, 28);
    Label2 = makeLabel(page, "Label2", tab_texts::xxCount(), 80, 392);
    ComboBox2 = makeList(page, "ComboBox2", countItems(36), 353, 392, 57, 28);
    Label5 = makeLabel(page, "Label5", tab_texts::resistance(), 80, 488);
    Edit1 = makeField(page, "Edit1", QStringLiteral("10"), 281, 488, 57, 28);
    Label6 = makeLabel(page, "Label6", tab_texts::resistanceUnit(), 352, 488);
    Button1 = makeButton(page, "Button1", QStringLiteral("Рассчитать"), 448, 480, 121, 41);
    Label7 = new ResultLine(page, "Label7", 80, 544);

    // A screen reader names each input after the label beside it: on Linux through
    // the label's buddy relation (a list's own name there is its current item).
    Label1->setBuddy(ComboBox1);
    Label3->setBuddy(ComboBox1);
    ComboBox1->setAccessibleName(Label1->text() + QLatin1Char(' ') + Label3->text());
    Label2->setBuddy(ComboBox2);
    Label5->setBuddy(Edit1);
    Edit1->setAccessibleDescription(Label6->text());

    QWidget::setTabOrder(ComboBox1, ComboBox2);
    QWidget::setTabOrder(ComboBox2, Edit1);
    QWidget::setTabOrder(Edit1, Button1);
}

void TForm1::buildVariant2Page() {
    QWidget* page = TabSheet2;
    Image3 = makePicture(
        page, "Image3", drawChainPicture, QStringLiteral("Схема: цепочка датчиков вдоль кабеля"),
        QStringLiteral("Блок питания КВР-5-И или КВР-5, от него кабель из отрезков L1, L2, … Ln, "
                       "после каждого отрезка датчик C1, C2, … Cn. Отрезок L1 идёт от блока "
                       "питания к датчику C1, датчик Cn стоит в конце линии."));
    Label8 = makeLabel(page, "Label8", QStringLiteral("L1="), 88, 336);
    Edit2 = makeField(page, "Edit2", QString(), 128, 336, 57, 28);
    Label9 = makeLabel(page, "Label9", QStringLiteral(", м"), 192, 336);
    ComboBox5 = makeList(page, "ComboBox5", {qt(calc::ExSensorName), qt(calc::XXSensorName)}, 240,
                         336, 241, 28);
    // Tab goes from the length straight to "Добавить"; from the keyboard the type is
    // chosen in the length field, as its tooltip tells.
    ComboBox5->setFocusPolicy(Qt::ClickFocus);
    ListKeysFromField::install(Edit2, ComboBox5);
    ComboBox5->setToolTip(
        QStringLiteral("Тип датчика. С клавиатуры, из поля длины: стрелки вверх "
                       "и вниз меняют тип, Alt+стрелка вниз или F4 открывают список"));
    fitItemsToField(ComboBox5);
    Button2 = makeButton(page, "Button2", QStringLiteral("Добавить"), 512, 336, 97, 33);
    StringGrid1 = new StringGrid(3, 4, page);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    keepPageFont(StringGrid1);
    StringGrid1->move(104, 392);
    Button3 = makeButton(page, "Button3", QStringLiteral("Удалить"), 512, 400, 97, 33);
    Label10 = makeLabel(page, "Label10", tab_texts::resistance(), 64, 552);
    Edit4 = makeField(page, "Edit4", QStringLiteral("10"), 256, 552, 49, 28);
    Label11 = makeLabel(page, "Label11", QStringLiteral(", Ом/км"), 312, 552);
    // The fourth letter is a Latin "c", as the window has always shown it.
    // clang-format off
    Button4 = makeButton(page, "Button4", QStringLiteral("Рас" "c" "читать"), 384, 544, 97, 33);
    // clang-format on
    Label12 = new ResultLine(page, "Label12", 64, 592);

    // The length field is named by its prompt, which follows the rows: "L1=", "L2=", ...
    Label8->setBuddy(Edit2);
    Edit2->setAccessibleDescription(QStringLiteral("Длина отрезка, м"));
    ComboBox5->setAccessibleName(QStringLiteral("Тип датчика"));
    ComboBox5->setAccessibleDescription(QStringLiteral("Тип датчика"));
    StringGrid1->setAccessibleName(QStringLiteral("Отрезки кабеля"));
    Label10->setBuddy(Edit4);
    Edit4->setAccessibleDescription(QStringLiteral("Ом/км"));

    QWidget::setTabOrder(Edit2, ComboBox5);
    QWidget::setTabOrder(ComboBox5, Button2);
    QWidget::setTabOrder(Button2, StringGrid1);
    QWidget::setTabOrder(StringGrid1, Button3);
    QWidget::setTabOrder(Button3, Edit4);
    QWidget::setTabOrder(Edit4, Button4);
}

} // namespace ui

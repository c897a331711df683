// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/main_window.h"

#include "ui/answer_copy_key.h"
#include "ui/enter_presses_button.h"
#include "ui/error_reporting.h"
#include "ui/fonts.h"
#include "ui/keyboard_context_menu.h"
#include "ui/numeric_key_filter.h"
#include "ui/screen_fit.h"
#include "ui/string_grid.h"
#include "ui/wheel_needs_focus.h"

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
    setUpSegmentClipboard();
    setUpReports();
    setUpConductorChoice();
}

void TForm1::setUpSegmentTable() {
    StringGrid1->setCell(0, 0, QStringLiteral("№"));
    StringGrid1->setCell(1, 0, QStringLiteral("Длина"));
    StringGrid1->setCell(2, 0, QStringLiteral("Тип датчика"));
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
    NumericKeyFilter_ = new NumericKeyFilter(this);
    for (QLineEdit* field : {Edit1, Edit2, Edit4}) {
        field->installEventFilter(NumericKeyFilter_);
    }
}

} // namespace ui

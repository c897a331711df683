// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The window's controls as a test reaches them: by the object names the design gives
// them, the same names assistive technology and style sheets see. A control that is
// missing or of another kind stops the test run, since the window is then not the
// designed one.

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace ui {
class StringGrid;
class WiringPictureView;
} // namespace ui

struct FormControls {
    explicit FormControls(QWidget& form);

    QTabWidget* TabSheet;
    QWidget* v1;
    QWidget* TabSheet2;

    ui::WiringPictureView* Image2;
    QLabel* Label1;
    QLabel* Label3;
    QComboBox* ComboBox1;
    QLabel* Label2;
    QComboBox* ComboBox2;
    QLabel* Label5;
    QLineEdit* Edit1;
    QLabel* Label6;
    QPushButton* Button1;
    QLabel* Label7;

    ui::WiringPictureView* Image3;
    QLabel* Label8;
    QLineEdit* Edit2;
    QLabel* Label9;
    QComboBox* ComboBox5;
    QPushButton* Button2;
    ui::StringGrid* StringGrid1;
    QPushButton* Button3;
    QLabel* Label10;
    QLineEdit* Edit4;
    QLabel* Label11;
    QPushButton* Button4;
    QLabel* Label12;
};

// The segments the table lists: its rows with a number, as the user counts them.
int segmentRows(const FormControls& controls);

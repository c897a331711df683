// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// «Подбор сечения»: every standard copper conductor of a class with what the tab would
// answer with its resistance typed in, so that the engineer reads off the thinnest
// cable that will do instead of typing one resistance after another. A row taken
// over puts its resistance into the tab's field as text; the answer line keeps its
// answer until the user asks for a new one.

#include "ui/conductor_choice/conductor_rows.h"

#include <QDialog>

#include <tuple>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace ui::conductor_choice {

class ConductorTableModel;

// What the dialog is opened with: the tab's answer for any resistance, and the text
// of the tab's resistance field.
struct TabAnswers {
    QStringList headers;
    Answerer answerer;
    QString ownResistance;
    // Tab 1 answers with a length, and a conductor passes when its length reaches the
    // one the user needs; tab 2 judges the chain itself.
    bool asksLength = false;
};

class ConductorDialog : public QDialog {
    Q_OBJECT

public:
    // The rows are computed before the dialog is shown; what the reading of the
    // resistance text throws leaves the constructor.
    ConductorDialog(TabAnswers answers, QWidget* parent);

    const ConductorTableModel& model() const { return *model_; }

Q_SIGNALS:
    // The resistance text of the row taken over, as the field is to hold it.
    void resistanceChosen(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // Recomputes the rows for the class, temperature and length as they now stand;
    // an unreadable field is reported and the rows stay as they were.
    void refresh();
    std::optional<Choice> readChoice();
    void showRows(QList<Row> rows);
    void fitTable();
    void takeRow(int row);
    void copyRows() const;

    TabAnswers answers_;
    ConductorTableModel* model_ = nullptr;
    QComboBox* classList_ = nullptr;
    QComboBox* temperature_ = nullptr;
    QLineEdit* length_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* take_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* close_ = nullptr;
    // What the rows were last computed or refused for: a field left unchanged is not
    // judged, nor reported, twice.
    std::tuple<int, QString, QString> judged_;
};

} // namespace ui::conductor_choice

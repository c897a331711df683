// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/error_reporting.h"
#include "ui/main_window.h"
#include "ui/report_save.h"
#include "ui/string_grid.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ui {

void TForm1::setUpReports() {
    const auto makeAction = [this](QLabel* line, const char* name, void (TForm1::*save)()) {
        auto* action = new QAction(saveReportCaption(), line);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(QKeySequence::Save);
        // Ctrl+S wherever the focus is in the window, but only the action of the line
        // that is shown answers it: a tab's action lives while its page is visible, so
        // the two never compete for the key.
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        line->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, save] { reportFailures(this, [this, save] { (this->*save)(); }); });
        return action;
    };
    SaveLumpedReport_ = makeAction(Label7, "SaveLumpedReport", &TForm1::saveLumpedReport);
    SaveChainReport_ = makeAction(Label12, "SaveChainReport", &TForm1::saveChainReport);
}

void TForm1::saveLumpedReport() {
    saveTabReport(LumpedAnswer_, lumpedInputs(), Button1, QStringLiteral("Расчёт линии"));
}

void TForm1::saveChainReport() {
    saveTabReport(ChainAnswer_, chainInputs(), Button4, QStringLiteral("Расчёт цепочки"));
}

QStringList TForm1::lumpedInputs() const {
    return {ComboBox1->currentText(), ComboBox2->currentText(), Edit1->text()};
}

QStringList TForm1::chainInputs() const {
    QStringList inputs{Edit4->text()};
    for (int k = 1; k <= SegmentCount_; ++k) {
        inputs << StringGrid1->cell(1, k) << StringGrid1->cell(2, k);
    }
    return inputs;
}

void TForm1::saveTabReport(const std::optional<AnsweredReport>& answered, const QStringList& inputs,
                           const QPushButton* calculate, const QString& baseName) {
    const QString press = QStringLiteral("нажмите «%1»").arg(calculate->text());
    if (!answered) {
        refuseReport(this, QStringLiteral("Сохранять пока нечего: на этой вкладке ещё нет "
                                          "расчёта. Введите данные и %1.")
                               .arg(press));
        return;
    }
    // A report pairs the inputs with the answer they gave; the line on the screen still
    // shows the answer to the inputs as they were.
    if (answered->inputs != inputs) {
        refuseReport(this, QStringLiteral("Данные на вкладке изменены после расчёта, и ответ "
                                          "на экране относится к прежним. Чтобы отчёт "
                                          "совпал с введёнными данными, %1 ещё раз.")
                               .arg(press));
        return;
    }
    Report report = answered->report;
    if (answered->tablesOnSaving) {
        report.tables.append(answered->tablesOnSaving());
    }
    saveReport(this, std::move(report), baseName);
}

} // namespace ui

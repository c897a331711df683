// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// «Подбор сечения» on both tabs: the dialog gets the tab's inputs as «Рассчитать» reads
// them, and gives back a resistance for the tab's field.

#include "number_text/number_text.h"
#include "ui/conductor_choice/conductor_dialog.h"
#include "ui/error_reporting.h"
#include "ui/field_menu.h"
#include "ui/main_window.h"
#include "ui/result_line.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace ui {

void TForm1::setUpConductorChoice() {
    const auto makeAction = [this](QLabel* line, QLineEdit* field, const char* name,
                                   void (TForm1::*choose)()) {
        auto* action = new QAction(QStringLiteral("Подбор сечения…"), line);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(Qt::Key_F3);
        // As the report's Ctrl+S: the action of the tab that is shown answers F3.
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        action->setToolTip(QStringLiteral("Ответ для каждого стандартного сечения медных жил"));
        line->addAction(action);
        addToFieldMenu(field, {action});
        connect(action, &QAction::triggered, this,
                [this, choose] { reportFailures(this, [this, choose] { (this->*choose)(); }); });
        return action;
    };
    ChooseLumpedConductor_ =
        makeAction(Label7, Edit1, "ChooseLumpedConductor", &TForm1::chooseLumpedConductor);
    ChooseChainConductor_ =
        makeAction(Label12, Edit4, "ChooseChainConductor", &TForm1::chooseChainConductor);
}

void TForm1::chooseLumpedConductor() {
    const auto [nEx, nXX, r] = readLumpedEntry();
    if (nEx <= 0 && nXX <= 0) {
        InputErrorDialog(this);
        return;
    }
    conductor_choice::TabAnswers answers{conductor_choice::lumpedAnswerHeaders(),
                                         conductor_choice::lumpedAnswerer(nEx, nXX, Parameters_),
                                         Edit1->text(), true};
    // A resistance «Рассчитать» refuses is refused here as well, before any row is shown.
    if (!answers.answerer(r, std::nullopt)) {
        InputErrorDialog(this);
        return;
    }
    openConductorChoice(std::move(answers), Edit1);
}

void TForm1::chooseChainConductor() {
    if (SegmentCount_ <= 0) {
        InputErrorDialog(this);
        return;
    }
    const float r = number_text::readResistancePerMetre(Edit4->text());
    conductor_choice::TabAnswers answers{conductor_choice::chainAnswerHeaders(),
                                         conductor_choice::chainAnswerer(readChain(), Parameters_),
                                         Edit4->text(), false};
    if (!answers.answerer(r, std::nullopt)) {
        InputErrorDialog(this);
        return;
    }
    openConductorChoice(std::move(answers), Edit4);
}

void TForm1::openConductorChoice(conductor_choice::TabAnswers answers, QLineEdit* field) {
    auto* dialog = new conductor_choice::ConductorDialog(std::move(answers), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &conductor_choice::ConductorDialog::resistanceChosen, field,
            [field](const QString& text) {
                // The text only: the answer line keeps its answer until «Рассчитать».
                field->setText(text);
                field->setFocus();
            });
    // Window-modal: the tab's inputs cannot change under the rows while it is open.
    dialog->open();
    // The keys go to it at once, wherever the window system would leave the focus.
    dialog->activateWindow();
}

} // namespace ui

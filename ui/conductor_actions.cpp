// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/conductor_actions.h"

#include "ui/widgets/field_menu.h"
#include "ui/widgets/result_line.h"

#include <QAction>
#include <QLineEdit>

#include <utility>

namespace ui {

QAction* addConductorChoiceAction(ResultLine* line, QLineEdit* field, const char* name) {
    auto* action = new QAction(QStringLiteral("Подбор сечения…"), line);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(Qt::Key_F3);
    // As the report's Ctrl+S: the action of the tab that is shown answers F3.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    action->setToolTip(QStringLiteral("Ответ для каждого стандартного сечения медных жил"));
    line->addAction(action);
    addToFieldMenu(field, {action});
    return action;
}

void openConductorChoice(conductor_choice::TabAnswers answers, QLineEdit* field, QWidget* window) {
    auto* dialog = new conductor_choice::ConductorDialog(std::move(answers), window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &conductor_choice::ConductorDialog::resistanceChosen, field,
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// «Подбор сечения» on both tabs: the dialog gets the tab's inputs as «Рассчитать» reads
// them, and gives back a resistance for the tab's field.

#include "ui/conductor_choice/conductor_dialog.h"

class QAction;
class QLineEdit;
class QWidget;

namespace ui {

class ResultLine;

// F3 where the tab is shown, an action of its result line and of its resistance
// field's menu, named `name`; the caller connects it.
QAction* addConductorChoiceAction(ResultLine* line, QLineEdit* field, const char* name);

// Opens the dialog over the window; a resistance chosen in it goes into the field.
void openConductorChoice(conductor_choice::TabAnswers answers, QLineEdit* field, QWidget* window);

} // namespace ui

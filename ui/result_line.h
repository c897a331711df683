#pragma once

// The one line of answer under a tab's inputs: red when the answer breaks a limit,
// the desktop's window-text colour otherwise.

#include <QString>

class QColor;
class QLabel;

namespace ui {

enum class Answer { WithinLimits, LimitBroken };

void showAnswer(QLabel* line, const QString& text, Answer answer);

// The red that a broken limit is shown in over the given background: pure red
// where it stands out from it, lighter on a dark one until it reads as text should.
QColor warningRed(const QColor& background);

} // namespace ui

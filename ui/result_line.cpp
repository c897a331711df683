#include "ui/result_line.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>

namespace ui {

void showAnswer(QLabel* line, const QString& text, Answer answer) {
    QPalette palette = line->palette();
    const QColor colour = answer == Answer::LimitBroken
                              ? QColor(Qt::red)
                              : QApplication::palette(line).color(QPalette::WindowText);
    palette.setColor(QPalette::WindowText, colour);
    line->setPalette(palette);
    line->setText(text);
    line->adjustSize();
}

} // namespace ui

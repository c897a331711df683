// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/result_line.h"

#include <QColor>
#include <QEvent>
#include <QLabel>
#include <QPalette>

#include <cmath>

namespace ui {
namespace {

// The contrast that makes body text readable (WCAG 2 level AA).
constexpr double ReadableContrast = 4.5;

double relativeLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The red that a broken limit is shown in over the given background: pure red
// where it stands out from it, lighter on a dark one until it reads as text should.
QColor warningRed(const QColor& background) {
    const QColor red(Qt::red);
    // On a light background red is kept as it is: it is the colour the users know
    // the warning by, and darkening it would not make it more of a warning.
    if (relativeLuminance(background) >= relativeLuminance(red) ||
        contrast(red, background) >= ReadableContrast) {
        return red;
    }
    // Styles draw a tab's page somewhat lighter than the window behind it (Fusion by
    // about a quarter on a dark palette); the red must read on either.
    const QColor page = background.lighter(130);
    for (int lift = 0; lift < 255; ++lift) {
        const QColor lighter(255, lift, lift);
        if (contrast(lighter, background) >= ReadableContrast &&
            contrast(lighter, page) >= ReadableContrast) {
            return lighter;
        }
    }
    return QColor(255, 255, 255);
}

// The label's sheet for the answer it shows, over the background of the page it is
// on. The page's palette, not the label's: a widget with a sheet of its own keeps the
// palette it had when the sheet was set, whatever its window is given since.
QString styleSheetFor(const QLabel& line, Answer answer) {
    if (answer == Answer::WithinLimits) {
        return QString();
    }
    const QWidget& page = *line.parentWidget();
    const QColor red = warningRed(page.palette().color(line.backgroundRole()));
    return QStringLiteral("QLabel { color: %1; }").arg(red.name());
}

// The answer's colour on one answer line (its child), worked out again when the
// desktop's theme, and so the background under the answer, changes.
class AnswerColour : public QObject {
public:
    explicit AnswerColour(QLabel* line) : QObject(line), line_(line) {
        setObjectName(QString::fromLatin1(Name));
        line->window()->installEventFilter(this);
    }

    static AnswerColour& of(QLabel* line) {
        auto* colour = static_cast<AnswerColour*>(
            line->findChild<QObject*>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly));
        return colour != nullptr ? *colour : *new AnswerColour(line);
    }

    void show(Answer answer) {
        answer_ = answer;
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == line_->window() && !pending_ &&
            (type == QEvent::PaletteChange || type == QEvent::ApplicationPaletteChange)) {
            // Once the new palette has reached every widget of the window.
            pending_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    pending_ = false;
                    apply();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    void apply() {
        const QString sheet = styleSheetFor(*line_, answer_);
        if (sheet != line_->styleSheet()) {
            line_->setStyleSheet(sheet);
        }
    }

    static constexpr const char* Name = "AnswerColour";
    QLabel* line_;
    Answer answer_ = Answer::WithinLimits;
    bool pending_ = false;
};

} // namespace

void showAnswer(QLabel* line, const QString& text, Answer answer) {
    // The red goes into the label's own style sheet: a palette colour would yield to
    // any style sheet the user gives the application (-stylesheet), and the red
    // carries the meaning of the answer. A widget's own sheet wins over every
    // inherited one. Without it the label takes the window-text colour of the
    // desktop, or of the user's sheet, again.
    AnswerColour::of(line).show(answer);
    line->setText(text);
    line->adjustSize();
}

} // namespace ui

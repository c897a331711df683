// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The one line of answer under a tab's inputs. It shows the answer red when it breaks a
// limit (the desktop's window-text colour otherwise), lets the user take it (selected
// with the mouse or, once clicked, the keyboard; copied with the desktop's copy key or
// from its context menu), and brings each new answer to the user: scrolled into view
// and announced to a screen reader, since the focus stays on the button that asked.

#include <QLabel>

namespace ui {

class AnswerNotification;

enum class Answer { WithinLimits, LimitBroken };

class ResultLine : public QLabel {
public:
    // Placed at the given point of its page, empty until the first answer.
    ResultLine(QWidget* page, const char* name, int left, int top);

    using QLabel::show;
    // Every time an answer is given, since one that repeats the last is still the
    // answer to what the user just asked.
    void show(const QString& text, Answer answer);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyColour();
    void copy() const;
    void offerSelection() const;
    void showMenu(const QPoint& where);
    void scrollIntoView();

    Answer answer_ = Answer::WithinLimits;
    bool watchingWindow_ = false;
    bool colourPending_ = false;
    AnswerNotification* notification_ = nullptr;
};

} // namespace ui

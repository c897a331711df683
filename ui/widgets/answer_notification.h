// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// A result line's announcement: a notification that appears with each answer and carries
// its text. Screen readers on Linux speak a notification as it is shown (AT-SPI's
// notification role); on Windows Qt raises UI Automation's notification event for a
// value change that carries a text. It takes no room and no input.

#include <QWidget>

namespace ui {

class AnswerNotification : public QWidget {
    Q_OBJECT

public:
    explicit AnswerNotification(QWidget* line);

    void announce(const QString& text);
};

} // namespace ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Closes the modal boxes the window opens during a test. A test arms the watcher
// before the click that should open a box and then takes what the box showed; any
// box nobody expected is closed as well and recorded, and the test fails on it.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QTimer>

#include <optional>

class ModalBoxWatcher : public QObject {
public:
    struct Box {
        QString title;
        QString text;
        QString details;
        // Where the box stood when it was shown, in screen coordinates.
        QRect frame;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QString informative; // the line under the text
        // The captions of its buttons, the details button included, as the user reads them.
        QStringList buttonTexts;
        // Every text of the box is shown as it is, none read as markup: a pasted
        // "<b>5</b>" must not turn bold.
        bool literal = true;
        // The button Enter presses.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    // A file dialog as it opened: its folder and the name in its name field.
    struct FileDialog {
        QString title;
        QString folder;
        QString name;
    };

    explicit ModalBoxWatcher(QObject* parent = nullptr);

    // The next box is expected; it is closed with its OK button.
    void expectBox();
    // What the expected box showed, once it has been closed; empty if none came.
    std::optional<Box> takeBox();
    // The same for a box that may or may not have come: its absence is no failure.
    std::optional<Box> takeBoxIfAny();
    // A question (a box with this button, such as «Да») may come before the expected
    // box: it is answered with that button and kept apart; empty if none came.
    void expectQuestion(QMessageBox::StandardButton answer);
    std::optional<Box> takeQuestion();
    // The next modal window is a file dialog: the path is typed into its name field as
    // a user types it (select all, then the keys) and Enter accepts it; an empty path
    // cancels the dialog with Escape.
    void expectFileDialog(const QString& typedPath);
    // Called again before the first has opened, for a dialog that opens again
    // (after a «Нет» to replacing a file): each gets its path in turn.
    // What the last expected dialog showed, once it has closed; empty if none came.
    std::optional<FileDialog> takeFileDialog();
    // Modal windows of this object name are the test's to drive, not boxes to close.
    void allowWindow(const QString& objectName);
    // Boxes that came without being expected (their texts), and an expected one that
    // never came.
    QStringList failures() const;

private:
    void poll();
    static Box describe(const QMessageBox* box);
    void answerFileDialog(QWidget* dialog);

    QTimer timer_;
    bool armed_ = false;
    std::optional<Box> seen_;
    std::optional<QMessageBox::StandardButton> answer_;
    std::optional<Box> question_;
    QStringList typedPaths_; // for the dialogs to come, in turn
    std::optional<FileDialog> seenDialog_;
    // A dialog whose closing key has been queued, to be sent once this poll returns.
    QPointer<QWidget> answering_;
    QStringList unexpected_;
    QStringList allowed_;
};

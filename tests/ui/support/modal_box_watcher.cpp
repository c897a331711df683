// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "modal_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

// Polls every 5 ms for the active modal widget and answers it according to what the test has
// armed, so a modal call in the tested code can return. The expect methods set the state that poll
// consumes, and the take methods hand out what was recorded and clear it. File dialogs go first,
// then a pending question, then an expected box; whatever matches none of these is closed and
// added to the failures. The event loop has to run for any of this to happen.
ModalBoxWatcher::ModalBoxWatcher(QObject* parent) : QObject(parent) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalBoxWatcher::poll);
    timer_.start();
}

void ModalBoxWatcher::expectBox() {
    armed_ = true;
    seen_.reset();
}

std::optional<ModalBoxWatcher::Box> ModalBoxWatcher::takeBox() {
    // Still armed means that poll met no box since expectBox. Disarming here keeps a later box
    // from being taken for this one.
    if (armed_) {
        unexpected_ << QStringLiteral("an expected box did not open");
        armed_ = false;
    }
    return std::exchange(seen_, std::nullopt);
}

std::optional<ModalBoxWatcher::Box> ModalBoxWatcher::takeBoxIfAny() {
    armed_ = false;
    return std::exchange(seen_, std::nullopt);
}

void ModalBoxWatcher::expectQuestion(QMessageBox::StandardButton answer) {
    answer_ = answer;
    question_.reset();
}

std::optional<ModalBoxWatcher::Box> ModalBoxWatcher::takeQuestion() {
    if (answer_) {
        unexpected_ << QStringLiteral("an expected question did not come");
        answer_.reset();
    }
    return std::exchange(question_, std::nullopt);
}

void ModalBoxWatcher::expectFileDialog(const QString& typedPath) {
    // Only the first path of a series clears the old record; while paths are still queued, the
    // record of a dialog already answered is kept.
    if (typedPaths_.isEmpty()) {
        seenDialog_.reset();
    }
    typedPaths_.append(typedPath);
}

std::optional<ModalBoxWatcher::FileDialog> ModalBoxWatcher::takeFileDialog() {
    if (!typedPaths_.isEmpty()) {
        unexpected_ << QStringLiteral("an expected file dialog did not open");
        // Leftover paths are dropped, so they cannot be typed into a dialog of a later step.
        typedPaths_.clear();
    }
    return std::exchange(seenDialog_, std::nullopt);
}

void ModalBoxWatcher::answerFileDialog(QWidget* modal) {
    // The cast relies on poll having checked the class with qobject_cast.
    auto* dialog = static_cast<QFileDialog*>(modal);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // A dialog without the name field is rejected here too, and the path meant for it stays
    // queued, so takeFileDialog reports that as well.
    if (typedPaths_.isEmpty() || name == nullptr) {
        unexpected_ << QStringLiteral("unexpected file dialog: %1, in %2, name «%3», choosing %4")
                           .arg(dialog->windowTitle(), dialog->directory().absolutePath(),
                                name != nullptr ? name->text() : QString(),
                                dialog->selectedFiles().join(QStringLiteral(", ")));
        dialog->reject();
        return;
    }
    const QString path = typedPaths_.takeFirst();
    seenDialog_ =
        FileDialog{dialog->windowTitle(), dialog->directory().absolutePath(), name->text()};
    if (path.isEmpty()) {
        answering_ = dialog;
        // The key is sent after this poll has returned. The name field is the timer's context, so
        // nothing is sent if the dialog is destroyed first.
        QTimer::singleShot(0, name, [this, name] {
            answering_.clear();
            QTest::keyClick(name, Qt::Key_Escape);
        });
        return;
    }
    // The user types into the dialog once it has the focus; the dialog follows the name
    // field's text only while that field has it.
    dialog->activateWindow();
    if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }, 10000)) {
        unexpected_ << QStringLiteral("the file dialog never became the active window");
        dialog->reject();
        return;
    }
    name->setFocus();
    // Selecting everything first makes the typed path replace the suggested name instead of being
    // added to it.
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    // Key by key; a letter beyond ASCII (a Cyrillic folder name) comes as the key of
    // its capital with its own text, as a keyboard of that layout sends it.
    for (const QChar letter : path) {
        if (letter.unicode() < 0x80) {
            QTest::keyClick(name, letter.toLatin1());
        } else {
            // For "п" the key code is that of "П" (U+041F) while the event's text stays "п", so
            // the field receives the lower-case letter.
            QTest::sendKeyEvent(QTest::Click, name,
                                static_cast<Qt::Key>(letter.toUpper().unicode()), QString(letter),
                                Qt::NoModifier);
        }
    }
    // Enter once this poll has returned: a box the dialog opens in turn (replace the
    // existing file?) is then one more box for the next poll.
    answering_ = dialog;
    QTimer::singleShot(0, name, [this, name] {
        // Cleared before the key goes out, because Return may open a replace question or leave the
        // dialog open, and later polls must be free to handle either.
        answering_.clear();
        QTest::keyClick(name, Qt::Key_Return);
    });
}

void ModalBoxWatcher::allowWindow(const QString& objectName) {
    allowed_ << objectName;
}

QStringList ModalBoxWatcher::failures() const {
    return unexpected_;
}

void ModalBoxWatcher::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    // Without this check a tick between queuing the key and sending it would handle the same
    // dialog twice and use up the next path.
    if (modal == answering_) {
        return; // its key is on its way
    }
    if (allowed_.contains(modal->objectName())) {
        return;
    }
    if (qobject_cast<QFileDialog*>(modal) != nullptr) {
        answerFileDialog(modal);
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
        unexpected_ << QStringLiteral("unexpected modal window %1").arg(modal->objectName());
        modal->close();
        return;
    }
    if (answer_) {
        // A box lacking the awaited button falls through to the ordinary handling, and the
        // question stays pending for a later box.
        if (QAbstractButton* button = box->button(*answer_)) {
            answer_.reset();
            // Described before the click, while the box is still open: describe lists only visible
            // buttons, and a closed box would have none.
            question_ = describe(box);
            button->click();
            return;
        }
    }
    if (!armed_) {
        unexpected_ << QStringLiteral("unexpected box: %1").arg(box->text());
        box->reject();
        return;
    }
    // Disarmed before the box is closed, so one expectBox covers exactly one box and a second one
    // counts as unexpected.
    armed_ = false;
    seen_ = describe(box);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->click();
    } else {
        box->reject();
    }
}

ModalBoxWatcher::Box ModalBoxWatcher::describe(const QMessageBox* box) {
    // The values follow the order of Box's fields, so a field inserted among them needs its place
    // here too. The fields after the empty braces keep their defaults, which is why literal starts
    // out true.
    Box seen{box->windowTitle(),     box->text(), box->detailedText(),
             box->frameGeometry(),   box->icon(), box->standardButtons(),
             box->informativeText(), {}};
    seen.defaultButton = box->standardButton(box->defaultButton());
    for (const QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            seen.buttonTexts << button->text();
        }
    }
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        // Under AutoText the content decides: "<b>5</b>" counts as markup, "12" does not. One such
        // label is enough to make literal false for the whole box.
        const bool markup =
            label->textFormat() == Qt::RichText || label->textFormat() == Qt::MarkdownText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        seen.literal = seen.literal && !markup;
    }
    return seen;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/result_line_menu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStyleHints>

namespace ui {
namespace {

// Qt's own texts for a read-only text's menu, in the user's language from Qt's
// translations, with the shortcut shown the way Qt's text controls show it.
QString standardText(const char* source, QKeySequence::StandardKey key) {
    QString text = QCoreApplication::translate("QWidgetTextControl", source);
    if (!QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) &&
        QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
        text += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    }
    return text;
}

// Takes over the copy key and the context menu from the label's own text control:
// that one copies through a rich-text fragment, which turns the no-break spaces of
// the digit groups into plain ones.
class ResultLineCopy : public QObject {
public:
    explicit ResultLineCopy(QLabel* line) : QObject(line), line_(line) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != line_) {
            return false;
        }
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
                event->accept(); // the key is the line's, not a window shortcut's
                return true;
            }
            return false;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
                copy();
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
            // After the text control has offered its own version of the selection.
            QMetaObject::invokeMethod(
                this, [this] { offerSelection(); }, Qt::QueuedConnection);
            return false;
        case QEvent::ContextMenu:
            showMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        default:
            return false;
        }
    }

private:
    // The selection, or the whole answer when nothing of it is selected: a user who
    // asks to copy the answer wants the answer.
    void copy() const {
        const QString text = line_->hasSelectedText() ? line_->selectedText() : line_->text();
        if (!text.isEmpty()) {
            QGuiApplication::clipboard()->setText(text);
        }
    }

    // X11's selection, pasted with the middle button, is the selected text as well.
    void offerSelection() const {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection() && line_->hasSelectedText()) {
            clipboard->setText(line_->selectedText(), QClipboard::Selection);
        }
    }

    void showMenu(const QPoint& where) {
        QMenu menu(line_);
        QAction* copyAction = menu.addAction(standardText("&Copy", QKeySequence::Copy));
        copyAction->setObjectName(QStringLiteral("copy"));
        copyAction->setEnabled(!line_->text().isEmpty());
        connect(copyAction, &QAction::triggered, this, [this] { copy(); });
        menu.addSeparator();
        QAction* selectAll = menu.addAction(standardText("Select All", QKeySequence::SelectAll));
        selectAll->setObjectName(QStringLiteral("selectAll"));
        selectAll->setEnabled(!line_->text().isEmpty());
        connect(selectAll, &QAction::triggered, this, [this] {
            line_->setSelection(0, static_cast<int>(line_->text().size()));
            offerSelection();
        });
        const QList<QAction*> own = line_->actions();
        if (!own.isEmpty()) {
            menu.addSeparator();
            menu.addActions(own);
        }
        menu.exec(where);
    }

    QLabel* line_;
};

} // namespace

void makeResultLineCopyable(QLabel* line) {
    line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Focus by a click only: the page's Tab order stays the designed one, and once
    // clicked the keyboard extends the selection (Shift+arrows, Ctrl+A) and copies.
    line->setFocusPolicy(Qt::ClickFocus);
    line->setToolTip(QStringLiteral("Ответ можно выделить мышью или, щёлкнув по нему, клавиатурой "
                                    "и скопировать: Ctrl+C или «Копировать» в меню правой кнопки"));
    line->installEventFilter(new ResultLineCopy(line));
}

} // namespace ui

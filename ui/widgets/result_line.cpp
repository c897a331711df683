// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/widgets/result_line.h"

#include "ui/widgets/answer_notification.h"
#include "ui/widgets/controls.h"

#include <QClipboard>
#include <QColor>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPalette>
#include <QScrollArea>
#include <QStyleHints>

#include <algorithm>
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

} // namespace

ResultLine::ResultLine(QWidget* page, const char* name, int left, int top) : QLabel(page) {
    setObjectName(QString::fromLatin1(name));
    setTextFormat(Qt::PlainText);
    keepPageFont(this);
    move(left, top);
    adjustSize();
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Focus by a click only: the page's Tab order stays the designed one, and once
    // clicked the keyboard extends the selection (Shift+arrows, Ctrl+A) and copies.
    setFocusPolicy(Qt::ClickFocus);
    setToolTip(QStringLiteral("Ответ можно выделить мышью или, щёлкнув по нему, клавиатурой "
                              "и скопировать: Ctrl+C или «Копировать» в меню правой кнопки"));
}

void ResultLine::show(const QString& text, Answer answer) {
    // The red goes into the label's own style sheet: a palette colour would yield to
    // any style sheet the user gives the application (-stylesheet), and the red
    // carries the meaning of the answer. A widget's own sheet wins over every
    // inherited one. Without it the label takes the window-text colour of the
    // desktop, or of the user's sheet, again.
    answer_ = answer;
    if (!watchingWindow_) {
        // The window the line has ended up in, once the pages are built: its palette
        // changes with the desktop's theme, and so the background under the answer.
        window()->installEventFilter(this);
        watchingWindow_ = true;
    }
    applyColour();
    setText(text);
    adjustSize();

    scrollIntoView();
    if (notification_ == nullptr) {
        notification_ = new AnswerNotification(this);
    }
    notification_->announce(text);
}

void ResultLine::applyColour() {
    const QString sheet = styleSheetFor(*this, answer_);
    if (sheet != styleSheet()) {
        setStyleSheet(sheet);
    }
}

bool ResultLine::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == window() && !colourPending_ &&
        (type == QEvent::PaletteChange || type == QEvent::ApplicationPaletteChange)) {
        // Once the new palette has reached every widget of the window.
        colourPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                colourPending_ = false;
                applyColour();
            },
            Qt::QueuedConnection);
    }
    return false;
}

// Takes over the copy key and the context menu from the label's own text control: that
// one copies through a rich-text fragment, which turns the no-break spaces of the digit
// groups into plain ones.
bool ResultLine::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            event->accept(); // the key is the line's, not a window shortcut's
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            copy();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
        // After the text control has offered its own version of the selection.
        QMetaObject::invokeMethod(
            this, [this] { offerSelection(); }, Qt::QueuedConnection);
        break;
    case QEvent::ContextMenu:
        showMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        break;
    }
    return QLabel::event(event);
}

// The selection, or the whole answer when nothing of it is selected: a user who asks to
// copy the answer wants the answer.
void ResultLine::copy() const {
    const QString shown = hasSelectedText() ? selectedText() : text();
    if (!shown.isEmpty()) {
        QGuiApplication::clipboard()->setText(shown);
    }
}

// X11's selection, pasted with the middle button, is the selected text as well.
void ResultLine::offerSelection() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && hasSelectedText()) {
        clipboard->setText(selectedText(), QClipboard::Selection);
    }
}

// The standard menu of a read-only text (copy, select all) followed, after a separator,
// by the line's own actions (QWidget::actions()): further commands on the answer are
// added as actions of the line.
void ResultLine::showMenu(const QPoint& where) {
    QMenu menu(this);
    QAction* copyAction = menu.addAction(standardText("&Copy", QKeySequence::Copy));
    copyAction->setObjectName(QStringLiteral("copy"));
    copyAction->setEnabled(!text().isEmpty());
    connect(copyAction, &QAction::triggered, this, [this] { copy(); });
    menu.addSeparator();
    QAction* selectAll = menu.addAction(standardText("Select All", QKeySequence::SelectAll));
    selectAll->setObjectName(QStringLiteral("selectAll"));
    selectAll->setEnabled(!text().isEmpty());
    connect(selectAll, &QAction::triggered, this, [this] {
        setSelection(0, static_cast<int>(text().size()));
        offerSelection();
    });
    const QList<QAction*> own = actions();
    if (!own.isEmpty()) {
        menu.addSeparator();
        menu.addActions(own);
    }
    menu.exec(where);
}

// On a small or scaled screen the line may lie below the part in view, and the scrolling
// that follows the focus stays with the button.
void ResultLine::scrollIntoView() {
    for (QWidget* ancestor = parentWidget(); ancestor != nullptr;
         ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(ancestor)) {
            area->ensureWidgetVisible(this);
            return;
        }
    }
}

} // namespace ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/widgets/numeric_key_filter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <iterator>

namespace ui {
namespace {

// What a line edit does with these is edit or move, never insert a character of
// the key, so they pass whatever text the key carries (Ctrl+K carries U+000B on X11).
// Their bindings are the platform's, looked up at each key.
constexpr QKeySequence::StandardKey EditingShortcuts[] = {
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::Cut,
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::SelectAll,
    QKeySequence::Delete,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteCompleteLine,
    QKeySequence::MoveToNextChar,
    QKeySequence::MoveToPreviousChar,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToStartOfBlock,
    QKeySequence::MoveToEndOfBlock,
    QKeySequence::SelectNextChar,
    QKeySequence::SelectPreviousChar,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfBlock,
};

bool isDigit(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

// The part of typed text that may go into a field that now holds fieldText, judged
// character by character: digits, and the separator while the field and what went
// before it hold none.
QString admitted(const QString& typed, const QString& fieldText, const QLocale& locale) {
    const QString separator = locale.decimalPoint();
    bool separatorTaken = fieldText.contains(separator);
    QString kept;
    for (const QChar ch : typed) {
        if (isDigit(ch)) {
            kept += ch;
        } else if (QString(ch) == separator && !separatorTaken) {
            kept += ch;
            separatorTaken = true;
        }
    }
    return kept;
}

bool passesUnjudged(const QKeyEvent& key) {
    // Tab and Backtab move the focus on; the field never sees them as text.
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        return true;
    }
    return std::any_of(
        std::begin(EditingShortcuts), std::end(EditingShortcuts),
        [&key](QKeySequence::StandardKey shortcut) { return key.matches(shortcut); });
}

// The keypad's decimal key stands for the decimal separator, whatever character the
// keyboard layout gives it: a point on the US layout in a Russian session, a comma on
// the Russian layout, Delete with either where Num Lock's state is not told apart.
// Without a character it is the keypad's Delete.
bool isKeypadDecimalKey(const QKeyEvent& key) {
    if (!key.modifiers().testFlag(Qt::KeypadModifier) || key.text().isEmpty()) {
        return false;
    }
    return key.key() == Qt::Key_Period || key.key() == Qt::Key_Comma || key.key() == Qt::Key_Delete;
}

bool filterKeyPress(QLineEdit& field, const QKeyEvent& key) {
    if (isKeypadDecimalKey(key)) {
        const QString separator = QLocale().decimalPoint();
        const QString kept = admitted(separator, field.text(), QLocale());
        if (!kept.isEmpty()) {
            field.insert(kept);
        }
        return true;
    }
    if (key.text().isEmpty() || passesUnjudged(key)) {
        return false;
    }
    // Backspace is the one control character a field takes from the keys: it deletes.
    if (key.text() == QStringLiteral("\b")) {
        return false;
    }
    // The separator is read anew at every key: the user may change the regional
    // settings while the window is open.
    return admitted(key.text(), field.text(), QLocale()) != key.text();
}

bool filterInputMethod(QLineEdit& field, const QInputMethodEvent& input) {
    const QString commit = admitted(input.commitString(), field.text(), QLocale());
    // Text still being composed is shown in the field; a composition that is not a
    // number is not shown at all.
    const QString& preedit = input.preeditString();
    const bool preeditShown = admitted(preedit, field.text(), QLocale()) == preedit;
    if (commit == input.commitString() && preeditShown) {
        return false;
    }
    QList<QInputMethodEvent::Attribute> attributes;
    if (preeditShown) {
        attributes = input.attributes();
    } else {
        // Only what refers to the field's own text stays; the rest described the
        // composition.
        std::copy_if(input.attributes().cbegin(), input.attributes().cend(),
                     std::back_inserter(attributes), [](const QInputMethodEvent::Attribute& a) {
                         return a.type == QInputMethodEvent::Selection;
                     });
    }
    QInputMethodEvent judged(preeditShown ? preedit : QString(), attributes);
    judged.setCommitString(commit, input.replacementStart(), input.replacementLength());
    // The judged event passes this filter unchanged on its way to the field.
    QCoreApplication::sendEvent(&field, &judged);
    return true;
}

} // namespace

NumericKeyFilter::NumericKeyFilter(QObject* parent) : QObject(parent) {}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return filterKeyPress(*field, *static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
        return filterInputMethod(*field, *static_cast<QInputMethodEvent*>(event));
    default:
        return false;
    }
}

} // namespace ui

/*
 * Stops key presses whose text has no place in a number before a watched line edit receives them.
 * The event filter lets through whatever it does not judge, with isEditingKey picking out
 * shortcuts and control keys, and accepts decides on the rest from the field's present text. No
 * state is kept between keys.
 */
#include "ui/numeric_key_filter.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>

namespace ui {

bool NumericKeyFilter::accepts(QChar typed, const QString& fieldText, const QLocale& locale) {
    if ((typed >= u'0' && typed <= u'9') || typed == u'\b') {
        return true;
    }
    const QString separator = locale.decimalPoint();
    // With a comma as separator, "," passes into "15" but not into "1,5", and "." passes into
    // neither.
    return QString(typed) == separator && !fieldText.contains(separator);
}

bool NumericKeyFilter::isEditingKey(const QKeyEvent& key) {
    static const QKeySequence::StandardKey shortcuts[] = {
        QKeySequence::Copy,
        QKeySequence::Cut,
        QKeySequence::Paste,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::SelectAll,
        QKeySequence::Delete,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::Backspace,
    };
    for (const QKeySequence::StandardKey shortcut : shortcuts) {
        if (key.matches(shortcut)) {
            return true;
        }
    }
    // Compared by key code, whatever the modifiers: Tab, for one, carries the text "\t", which
    // accepts would turn down.
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return true;
    default:
        return false;
    }
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* field = qobject_cast<QLineEdit*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (field == nullptr || key->text().isEmpty() || isEditingKey(*key)) {
        return false;
    }
    // The separator is read anew at every key: the user may change the regional
    // settings while the window is open.
    const QString typed = key->text();
    // The size test comes first because at(0) needs a character; longer text is refused whole.
    const bool pass = typed.size() == 1 && accepts(typed.at(0), field->text(), QLocale());
    // True ends the event here, so the field never sees the key.
    return !pass;
}

} // namespace ui

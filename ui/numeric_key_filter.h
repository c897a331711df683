#pragma once

// The numeric fields take only digits, backspace and one decimal separator of the
// user's locale from the keyboard. A key press and an input method's commit (a
// composed character, a dead key, an IME's text) are both typing and are judged
// alike. Keys that type nothing (arrows, Home, End) and the toolkit's editing and
// moving shortcuts keep their usual meaning; pasted text is not judged here, the
// conversion reports what it cannot read.

#include <QObject>

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QLocale;

namespace ui {

class NumericKeyFilter : public QObject {
    Q_OBJECT

public:
    explicit NumericKeyFilter(QObject* parent = nullptr);

    // The part of typed text that may go into a field that now holds fieldText,
    // judged character by character: digits, and the separator while the field and
    // what went before it hold none.
    static QString admitted(const QString& typed, const QString& fieldText, const QLocale& locale);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool passesUnjudged(const QKeyEvent& key);
    static bool filterKeyPress(const QLineEdit& field, const QKeyEvent& key);
    static bool filterInputMethod(QLineEdit& field, const QInputMethodEvent& input);
};

} // namespace ui

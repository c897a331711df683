#pragma once

// The numeric fields take only digits, backspace and one decimal separator of the
// user's locale from the keyboard. Keys that type nothing (arrows, Home, End,
// Delete) and the standard editing shortcuts keep their usual meaning; pasted text
// is not judged here, the conversion reports what it cannot read.

#include <QObject>

class QKeyEvent;
class QLocale;

namespace ui {

class NumericKeyFilter : public QObject {
public:
    using QObject::QObject;

    // Whether the typed character may go into a field that now holds fieldText.
    static bool accepts(QChar typed, const QString& fieldText, const QLocale& locale);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool isEditingKey(const QKeyEvent& key);
};

} // namespace ui

#pragma once

// Controls placed at fixed coordinates of their page, as the window was designed.

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {

QLabel* makeLabel(QWidget* page, const char* name, const QString& text, int left, int top);
QComboBox* makeList(QWidget* page, const char* name, const QStringList& items, int left, int top,
                    int width, int height);
QLineEdit* makeField(QWidget* page, const char* name, const QString& text, int left, int top,
                     int width, int height);
QPushButton* makeButton(QWidget* page, const char* name, const QString& caption, int left,
                        int top, int width, int height);

QStringList countItems(int last);

} // namespace ui

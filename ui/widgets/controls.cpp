// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/widgets/controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

#include <algorithm>

namespace ui {
namespace {

// The drop-down lists show their items 20 pixels high.
class FixedItemHeight : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Keeps the width the base class works out from the item and replaces the height alone.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(20);
        return size;
    }
};

} // namespace

QLabel* makeLabel(QWidget* page, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, page);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    // Comes before adjustSize, which measures the text in the font the label has at that moment.
    keepPageFont(label);
    label->move(left, top);
    label->adjustSize(); // labels size themselves to their text
    return label;
}

QComboBox* makeList(QWidget* page, const char* name, const QStringList& items, int left, int top,
                    int width, int height) {
    auto* list = new QComboBox(page);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(false);
    auto* view = new QListView(list);
    // Lets the view measure one item and reuse its size, which suits a delegate that gives every
    // row the same height.
    view->setUniformItemSizes(true);
    list->setView(view);
    // Set after setView, because the combo box passes the delegate to the view it has at the time.
    list->setItemDelegate(new FixedItemHeight(list));
    keepPageFont(list);
    list->addItems(items);
    list->setCurrentIndex(0);
    list->setGeometry(left, top, width, height);
    return list;
}

QLineEdit* makeField(QWidget* page, const char* name, const QString& text, int left, int top,
                     int width, int height) {
    auto* field = new QLineEdit(text, page);
    field->setObjectName(QString::fromLatin1(name));
    keepPageFont(field);
    field->setGeometry(left, top, width, height);
    return field;
}

QPushButton* makeButton(QWidget* page, const char* name, const QString& caption, int left, int top,
                        int width, int height) {
    auto* button = new QPushButton(caption, page);
    button->setObjectName(QString::fromLatin1(name));
    // A push button inside a dialog is auto-default otherwise, and Enter pressed elsewhere in the
    // dialog could then press it.
    button->setAutoDefault(false);
    keepPageFont(button);
    button->setGeometry(left, top, width, height);
    return button;
}

// The control must already have a parent, whose font is read without a null check.
void keepPageFont(QWidget* control) {
    control->setFont(control->parentWidget()->font());
}

// Finds the one letter spacing that the widest overflow needs and applies it to the whole list.
// Call it once the list has its final size, font and items, since all three are measured here.
void fitItemsToField(QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.rect = QRect(QPoint(0, 0), list->size());
    const int field =
        list->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
            .width() -
        4;
    QFont font = list->font();
    const QFontMetricsF metrics(font);
    qreal spacing = 0;
    for (int i = 0; i < list->count(); ++i) {
        const QString text = list->itemText(i);
        const qreal excess = metrics.horizontalAdvance(text) - field;
        if (excess > 0 && text.size() > 1) {
            // An item of 21 characters that is 4 pixels too wide asks for -4 / 20 = -0.2; the
            // minimum keeps the tightest request. The size check above keeps the divisor from
            // being zero.
            spacing = std::min(spacing, -excess / qreal(text.size() - 1));
        }
    }
    // When everything fits, spacing is still 0 and the font stays untouched. Tightening stops at
    // half a pixel, so an item that asks for -2 gets -0.5 and still overflows.
    if (spacing < 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, std::max(spacing, qreal(-0.5)));
        list->setFont(font);
    }
}

// Both ends are included, so each item's index equals its number: 3 gives "0" to "3". A negative
// last gives an empty list.
QStringList countItems(int last) {
    QStringList items;
    for (int count = 0; count <= last; ++count) {
        items << QString::number(count);
    }
    return items;
}

} // namespace ui

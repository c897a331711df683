// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/widgets/string_grid.h"

#include "ui/widgets/condensed_font.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>

namespace ui {

StringGrid::StringGrid(int columns, int gridRows, QWidget* parent)
    : QTableWidget(gridRows - 1, columns, parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Rows are read whole, as a spreadsheet shows them; see also alignTopRow().
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setShowGrid(true);
    setWordWrap(false);
    setTabKeyNavigation(false); // Tab leaves the table for the next control
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void StringGrid::setGridRowCount(int rows) {
    setRowCount(rows - 1);
}

QString StringGrid::cell(int column, int row) const {
    if (row == 0) {
        const QTableWidgetItem* header = horizontalHeaderItem(column);
        return header ? header->text() : QString();
    }
    const QTableWidgetItem* body = item(row - 1, column);
    return body ? body->text() : QString();
}

void StringGrid::setCell(int column, int row, const QString& text) {
    if (row == 0) {
        setHorizontalHeaderItem(column, new QTableWidgetItem(text));
        return;
    }
    if (QTableWidgetItem* body = item(row - 1, column)) {
        body->setText(text);
    } else {
        setItem(row - 1, column, new QTableWidgetItem(text));
    }
}

void StringGrid::fitCellText(int column, int row) {
    QTableWidgetItem* body = item(row - 1, column);
    if (body == nullptr) {
        return;
    }
    // The room Qt's item views leave the text: the cell less its grid line and a
    // margin of the focus frame and one pixel on each side.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int room = columnWidth(column) - (showGrid() ? 1 : 0) - 2 * margin;
    body->setFont(condensedToFit(font(), body->text(), room));
}

void StringGrid::setColumnWidths(std::initializer_list<int> widths) {
    int column = 0;
    for (const int width : widths) {
        setColumnWidth(column++, width);
    }
}

void StringGrid::setRowHeights(int height) {
    // The vertical header's sections are the rows; the horizontal header is row 0.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setFixedHeight(height);
    headerHeight_ = height;
    for (int row = 0; row < rowCount(); ++row) {
        setRowHeight(row, height);
    }
}

int StringGrid::columnWidthSum() const {
    int sum = 0;
    for (int column = 0; column < columnCount(); ++column) {
        sum += columnWidth(column);
    }
    return sum;
}

int StringGrid::rowHeightSum(int lastGridRow) const {
    int sum = headerHeight_;
    for (int row = 0; row < lastGridRow; ++row) {
        sum += rowHeight(row);
    }
    return sum;
}

void StringGrid::selectGridRow(int row) {
    setCurrentCell(row - 1, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(model()->index(row - 1, 0));
}

void StringGrid::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    alignTopRow();
}

void StringGrid::updateGeometries() {
    QTableWidget::updateGeometries();
    alignTopRow();
}

void StringGrid::alignTopRow() {
    // Scrolled by rows, the item view still puts the last row's bottom at the bottom
    // of the view at the scroll bar's end; the view is not a whole number of rows high,
    // so a sliver of the row above would show under the header. The top row is put
    // under the header instead, and what is left below the last row stays empty.
    if (rowCount() == 0) {
        return;
    }
    const int value = verticalScrollBar()->value();
    const int top =
        verticalHeader()->sectionViewportPosition(verticalHeader()->logicalIndex(value));
    if (top != 0) {
        verticalHeader()->setOffsetToSectionPosition(value);
        viewport()->update();
    }
}

bool StringGrid::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QTableWidget::viewportEvent(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.data(Qt::DisplayRole).toString();
    // The part of the cell in sight, and the width its text asks of the delegate that
    // draws it (in the cell's own font, margins included).
    const QRect shown = visualRect(index).intersected(viewport()->rect());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    const bool cut = index.isValid() && !text.isEmpty() &&
                     itemDelegateForIndex(index)->sizeHint(option, index).width() > shown.width();
    if (cut) {
        QToolTip::showText(help->globalPos(), text, viewport(), shown);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

} // namespace ui

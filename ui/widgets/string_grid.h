// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// A grid of text cells whose row 0 is a fixed header, numbered as the user sees it:
// the header is Qt's own header view, so it stays in place while the rows scroll,
// and grid row k (k >= 1) is the table's row k - 1.

#include <QTableWidget>

namespace ui {

class StringGrid : public QTableWidget {
    Q_OBJECT

public:
    StringGrid(int columns, int gridRows, QWidget* parent = nullptr);

    void setGridRowCount(int rows);

    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    // Sets a cell's text condensed when it would not fit its cell whole, so that it is
    // not cut short; the table's own font otherwise.
    void fitCellText(int column, int row);

    void setColumnWidths(std::initializer_list<int> widths);
    void setRowHeights(int height);
    // Sum of the column widths, and of the header's and the body rows' heights.
    int columnWidthSum() const;
    int rowHeightSum(int lastGridRow) const;

    // Selects the whole row and scrolls it into view.
    void selectGridRow(int row);

protected:
    // A cell whose text is cut, by its column or by the scroll bar over it, shows
    // the whole text as its tooltip; a cell that shows it whole has none.
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    void alignTopRow();
    int headerHeight_ = 0;
};

} // namespace ui

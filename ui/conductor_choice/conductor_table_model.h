// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The conductor rows as a table for the view: one line per cable, the thinnest that
// passes in bold and named so to a screen reader.

#include "ui/conductor_choice/conductor_rows.h"

#include <QAbstractTableModel>
#include <QFont>

namespace ui::conductor_choice {

class ConductorTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ConductorTableModel(QStringList answerHeaders, QObject* parent = nullptr);

    void setRows(QList<Row> rows);
    // The view's font, from which the marked rows' bold and italic are made.
    void setBaseFont(const QFont& font) { font_ = font; }
    const QList<Row>& rows() const { return rows_; }
    // The header and the cells of a row as the view shows them.
    QStringList headers() const;
    QStringList cells(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList answerHeaders_;
    QList<Row> rows_;
    QFont font_;
};

} // namespace ui::conductor_choice

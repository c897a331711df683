// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/conductor_choice/conductor_table_model.h"

#include <utility>

namespace ui::conductor_choice {

ConductorTableModel::ConductorTableModel(QStringList answerHeaders, QObject* parent)
    : QAbstractTableModel(parent), answerHeaders_(std::move(answerHeaders)) {}

void ConductorTableModel::setRows(QList<Row> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

QStringList ConductorTableModel::headers() const {
    return QStringList{QStringLiteral("Сечение, мм²"), QStringLiteral("Сопротивление, Ом/км")} +
           answerHeaders_;
}

QStringList ConductorTableModel::cells(int row) const {
    const Row& r = rows_.at(row);
    return QStringList{r.crossSection, r.resistance} + r.answer;
}

int ConductorTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ConductorTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(2 + answerHeaders_.size());
}

QVariant ConductorTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) {
        return {};
    }
    const Row& row = rows_.at(index.row());
    const QStringList cells = this->cells(index.row());
    if (index.column() >= cells.size()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return cells.at(index.column());
    case Qt::AccessibleTextRole:
        // A screen reader says the cell in focus, and a row is taken whole: its first
        // cell says the whole row, each figure after its header, and the mark that is
        // bold on the screen in words.
        if (index.column() == 0) {
            QString text = row.own ? cells.at(0) : cells.at(0) + QStringLiteral(" мм²");
            if (row.thinnestPassing) {
                text += QStringLiteral(", самое тонкое подходящее");
            }
            const QStringList names = headers();
            for (qsizetype column = 1; column < cells.size(); ++column) {
                text += QStringLiteral("; ") + names.value(column) + QStringLiteral(": ") +
                        cells.at(column);
            }
            return text;
        }
        return cells.at(index.column());
    case Qt::FontRole:
        if (row.thinnestPassing || row.own) {
            QFont font = font_;
            font.setBold(row.thinnestPassing);
            font.setItalic(row.own);
            return font;
        }
        return {};
    case Qt::TextAlignmentRole:
        // Figures line up on their last digit; the words naming the user's own cable
        // read from the left.
        if (index.column() == 0 && row.own) {
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        }
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ConductorTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const QStringList all = headers();
    return section < all.size() ? QVariant(all.at(section)) : QVariant();
}

} // namespace ui::conductor_choice

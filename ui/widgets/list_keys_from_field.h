// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// A list that Tab passes by is worked from the field before it: Up and Down in the
// field choose the list's previous or next item, Alt+Down and F4 open it, as they open
// a list that has the focus. The field keeps the focus, so that the user goes on typing.

#include <QObject>

class QComboBox;
class QLineEdit;

namespace ui {

class ListKeysFromField : public QObject {
    Q_OBJECT

public:
    // Owned by the field.
    static void install(QLineEdit* field, QComboBox* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ListKeysFromField(QLineEdit* field, QComboBox* list);

    QComboBox* list_;
};

} // namespace ui

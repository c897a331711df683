// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The captions a tab shows beside its inputs, which its report and the segment table's
// clipboard repeat: written once, so that the page and the paper name an input alike.

#include <QString>
#include <QStringList>

namespace ui::tab_texts {

inline QString exCount() {
    return QStringLiteral("Кол-во сигнализаторов ЛУМ-7-Ex,");
}
inline QString exCountSecondLine() {
    return QStringLiteral("ЛУМ-7-И-Ex");
}
inline QString xxCount() {
    return QStringLiteral("Кол-во сигнализаторов ЛУМ-7-XX");
}
inline QString resistance() {
    return QStringLiteral("Сопротивление кабеля");
}
inline QString resistanceUnit() {
    return QStringLiteral("Ом/км");
}

// The segment table's header row: the number, the length and the sensor type.
inline QStringList segmentTableHeader() {
    return {QStringLiteral("№"), QStringLiteral("Длина"), QStringLiteral("Тип датчика")};
}

} // namespace ui::tab_texts

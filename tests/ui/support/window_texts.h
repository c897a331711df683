// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The window's own texts as the tests expect them: the two sensor type names and the
// answers of both tabs.

#include "russian_text.h"

#include <QString>

inline const QString Ex = QStringLiteral("ЛУМ-7-Ex-XX,ЛУМ-7-И-Ex-XX");
inline const QString XX = QStringLiteral("ЛУМ-7-XX");

inline const QString PowerExceeded = QStringLiteral(
    "Допустимая мощность превышена! Уменьшите количество сигнализаторов или увеличьте сечение "
    "кабеля");
inline const QString Acceptable = QStringLiteral("Данный вариант подключения допустим");
inline const QString NotAcceptable = QStringLiteral(
    "Недопустимый вариант подключения! Уменьшите длину кабеля или увеличьте его сечение.");

// Tab 1's answer for a length written with plain spaces between digit groups.
inline QString lengthLine(const QString& figure) {
    return QStringLiteral("Максимальная длина кабеля (Lmax) составит  ") + ru(figure) +
           QStringLiteral(" м");
}

// The user's text as a box quotes it: in guillemets, isolated from the sentence
// around it (U+2068 … U+2069), and a quote cut short marked after the isolate.
inline QString quoted(const QString& text) {
    return QStringLiteral("«\u2068") + text + QStringLiteral("\u2069»");
}
inline QString quotedCut(const QString& text) {
    return QStringLiteral("«\u2068") + text + QStringLiteral("\u2069…»");
}
// A box's details: more of the text, isolated as well.
inline QString isolated(const QString& text) {
    return QStringLiteral("\u2068") + text + QStringLiteral("\u2069");
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

#include <QString>

// Russian groups digits with a no-break space; the tests write it as a plain one.
inline QString ru(const QString& text) {
    QString grouped = text;
    return grouped.replace(u' ', QChar(0x00a0));
}

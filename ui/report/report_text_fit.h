// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Text set into a given width without losing a character: a figure is made smaller
// first, so that a number stays on one line where it can; words wrap; and whatever
// still does not fit at the smallest readable size is broken into more lines, between
// digit groups where it has them, between characters where not.

#include <QFont>
#include <QStringList>

class QPaintDevice;

namespace ui {

struct FittedText {
    QFont font;
    QStringList lines;
    qreal lineHeight = 0;
};

enum class TextFit {
    ShrinkFirst, // a figure: one line at a smaller size before a second line
    WrapFirst,   // words: more lines at the size given before a smaller size
};

// The lines of text at that font no wider than width (device units), broken after
// spaces (no-break and narrow ones too: the digit groups of a long figure); a run
// without a space that is wider than the width alone is broken between characters.
QStringList breakIntoLines(const QString& text, const QFont& font, QPaintDevice* device,
                           qreal width);

FittedText fitText(const QString& text, const QFont& font, qreal smallestPoints, qreal width,
                   QPaintDevice* device, TextFit fit);

} // namespace ui

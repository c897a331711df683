// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// A saved report read back as its reader sees it, with poppler's command-line tools:
// the text pdftotext extracts, the pages pdfinfo counts, the fonts pdffonts lists and
// a page pdftoppm renders. A missing tool fails the test that needs it, saying so.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace pdf {

// The text in reading order, or with its columns kept (-layout).
QString text(const QString& path, bool layout = false);
int pages(const QString& path);
// Each font as "name emb" where emb is yes or no.
QStringList fonts(const QString& path);
// A word as pdftotext -bbox-layout finds it: its page (from 1), its text and its box
// in points from the page's top left corner.
struct Word {
    int page = 0;
    QString text;
    QRectF box;
};
struct Layout {
    QList<QSizeF> pages; // each page's size in points
    QList<Word> words;
};
Layout words(const QString& path);

// The page rendered in grey at the given resolution.
QImage page(const QString& path, int number, int dpi);

} // namespace pdf

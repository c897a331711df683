// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// A saved report read back as its reader sees it, with poppler's command-line tools:
// the text pdftotext extracts, the pages and the information pdfinfo gives, the fonts
// pdffonts lists and a page pdftoppm renders; and the file's structure as qpdf checks
// it. A missing tool fails the test that needs it, saying so.

#include <QImage>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace pdf {

// The text in reading order, or with its columns kept (-layout).
QString text(const QString& path, bool layout = false);
int pages(const QString& path);
// The information dictionary as pdfinfo shows it: "Title", "Creator", "Producer"…
QMap<QString, QString> info(const QString& path);
// The document's XMP metadata (pdfinfo -meta), empty where it has none.
QByteArray metadata(const QString& path);
// What `qpdf --check` says of the file's structure (its cross-reference offsets, its
// streams' lengths); empty when it finds nothing wrong.
QString structureFaults(const QString& path);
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

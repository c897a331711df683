// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// What a calculation report says, page layout aside: the program and the moment, the
// tab's wiring drawing, the inputs as the user gave them, the answer as the window
// shows it and its tables: for a chain a row per segment, and the answer for each
// standard conductor. Everything is text already in the user's regional format, so
// that the file says what the screen said.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace ui {

// A column of a table: its heading, its share of the text width, and whether it holds
// figures, which line up on their last digit and are made smaller before they take a
// second line, or words, which start left and wrap.
struct ReportColumn {
    QString header;
    double share = 0;
    bool figures = true;
};

// A table under its caption, its header repeated on each page it goes on to, and the
// sentence that sums it up under it (none when empty).
struct ReportTable {
    QString caption;
    QList<ReportColumn> columns;
    QList<QStringList> rows;
    QString conclusion;
};

struct Report {
    QString author;                           // the program's name: the file's author
    QString program;                          // the program's name and version
    QString created;                          // the date and time of the report
    QString title;                            // the tab and what its calculation answers
    QString question;                         // that as the question the user asked
    QStringList keywords;                     // what a document search finds the file by
    QImage picture;                           // the tab's wiring drawing
    QList<std::pair<QString, QString>> facts; // a name and its figure, one a line
    QString answer;                           // exactly the window's result line
    bool limitBroken = false;
    QList<ReportTable> tables; // in the order they are read
};

} // namespace ui

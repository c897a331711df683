// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/report/report_text_fit.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

namespace ui {
namespace {

// Where a line may end: after a space, and after the no-break and narrow spaces that
// group a long figure's digits (a group then stays whole on its line).
bool isBreak(QChar c) {
    return c == u' ' || c == u'\t' || c == QChar(0x00A0) || c == QChar(0x202F) ||
           c == QChar(0x2009);
}

QString withoutTrailingBreaks(QString line) {
    while (!line.isEmpty() && isBreak(line.back())) {
        line.chop(1);
    }
    return line;
}

// The runs of text between breaks, each with the breaks that follow it.
struct Piece {
    QString word;
    QString breaks;
};

QList<Piece> pieces(const QString& text) {
    QList<Piece> result;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype end = i;
        while (end < text.size() && !isBreak(text[end])) {
            ++end;
        }
        qsizetype next = end;
        while (next < text.size() && isBreak(text[next])) {
            ++next;
        }
        result.append({text.mid(i, end - i), text.mid(end, next - end)});
        i = next;
    }
    return result;
}

bool everyWordFits(const QList<Piece>& words, const QFontMetricsF& metrics, qreal width) {
    for (const Piece& piece : words) {
        if (metrics.horizontalAdvance(piece.word) > width) {
            return false;
        }
    }
    return true;
}

QFont atSize(const QFont& font, qreal points) {
    QFont sized(font);
    sized.setPointSizeF(points);
    return sized;
}

FittedText fitted(const QFont& font, QStringList lines, QPaintDevice* device) {
    return {font, std::move(lines), QFontMetricsF(font, device).height()};
}

} // namespace

QStringList breakIntoLines(const QString& text, const QFont& font, QPaintDevice* device,
                           qreal width) {
    // A line end in the text ends a line on the page too.
    if (text.contains(u'\n')) {
        QStringList lines;
        for (const QString& part : text.split(u'\n')) {
            lines << breakIntoLines(part, font, device, width);
        }
        return lines;
    }
    const QFontMetricsF metrics(font, device);
    const auto fits = [&](const QString& line) {
        return metrics.horizontalAdvance(withoutTrailingBreaks(line)) <= width;
    };
    QStringList lines;
    QString line; // with the breaks after its last word, dropped where the line ends
    const auto endLine = [&] {
        const QString shown = withoutTrailingBreaks(line);
        if (!shown.isEmpty()) {
            lines << shown;
        }
        line.clear();
    };
    for (const Piece& piece : pieces(text)) {
        if (fits(line + piece.word)) {
            line += piece.word + piece.breaks;
            continue;
        }
        endLine();
        if (fits(piece.word)) {
            line = piece.word + piece.breaks;
            continue;
        }
        // Wider than a line alone: broken between characters (never inside one
        // that is drawn of several code points).
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, piece.word);
        qsizetype start = 0;
        for (qsizetype end = graphemes.toNextBoundary(); end > 0;
             end = graphemes.toNextBoundary()) {
            const QString character = piece.word.mid(start, end - start);
            start = end;
            if (!line.isEmpty() && !fits(line + character)) {
                endLine();
            }
            line += character;
        }
        line += piece.breaks;
    }
    endLine();
    if (lines.isEmpty()) {
        lines << QString();
    }
    return lines;
}

FittedText fitText(const QString& text, const QFont& font, qreal smallestPoints, qreal width,
                   QPaintDevice* device, TextFit fit) {
    const QList<Piece> words = pieces(text);
    // Quarter points from the size given down to the smallest.
    for (qreal points = font.pointSizeF(); points >= smallestPoints - 1e-6; points -= 0.25) {
        const QFont sized = atSize(font, points);
        const QFontMetricsF metrics(sized, device);
        if (fit == TextFit::ShrinkFirst) {
            if (metrics.horizontalAdvance(text) <= width) {
                return fitted(sized, {text}, device);
            }
        } else if (everyWordFits(words, metrics, width)) {
            return fitted(sized, breakIntoLines(text, sized, device, width), device);
        }
    }
    const QFont smallest = atSize(font, qMin(font.pointSizeF(), smallestPoints));
    return fitted(smallest, breakIntoLines(text, smallest, device, width), device);
}

} // namespace ui

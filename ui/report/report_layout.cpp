// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/report/report_layout.h"

#include "ui/fonts/fonts.h"
#include "ui/report/report_geometry.h"
#include "ui/report/report_metadata.h"
#include "ui/report/report_text_fit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <vector>

namespace ui {
namespace {

namespace geometry = report_geometry;

constexpr qreal MillimetresPerInch = 25.4;
// Between a table's caption and its header.
constexpr qreal CaptionGapMm = 1;

QFont reportFont(qreal points) {
    QFont font;
    // The window's own family: Liberation Sans from the system on Linux, the copy the
    // program brings on Windows, so that both builds set the same glyphs.
    font.setFamilies({QString::fromLatin1(MetricCompatibleFamily),
                      QString::fromLatin1(MetricCompatibleFallback)});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

// A cell's text as set, where its column stands, and how far down it the page before
// has already shown it.
struct Cell {
    FittedText text;
    Qt::Alignment align;
    qreal left = 0;
    qreal width = 0;
    qsizetype nextLine = 0;
};

QFont footerFont() {
    return reportFont(8);
}

QString pageNumber(int page, int pages) {
    return QStringLiteral("Страница %1 из %2").arg(page).arg(pages);
}

// Writes from the top of the first page down, and onto a new page when the next
// block would pass the band the page number takes at the foot of the page. Nothing is
// clipped: a text too long for its place is made smaller or takes more lines, and a
// block taller than a page goes on over the next one, line by line.
//
// Without a painter it only counts the pages, which every page's number needs before
// the first is painted; the same steps then paint them.
class PageSetter {
public:
    PageSetter(QPdfWriter& writer, QPainter* painter, int pages)
        : writer_(writer), painter_(painter), pages_(pages), width_(writer.width()),
          footerHeight_(QFontMetricsF(footerFont(), &writer).height()),
          bottom_(writer.height() - footerHeight_ - mm(2)) {}

    // False once the writer has refused a new page.
    bool pagesTaken() const { return pagesTaken_; }

    // Ends the last page; the pages set, the last one's number.
    int finish() {
        footer();
        return page_;
    }

    qreal mm(qreal millimetres) const {
        return millimetres * writer_.resolution() / MillimetresPerInch;
    }

    // A paragraph the width of the page, wrapped at spaces; kept on one page where it
    // fits one.
    void paragraph(const QString& text, const QFont& font, const QColor& colour = Qt::black) {
        const QStringList lines = breakIntoLines(text, font, &writer_, width_);
        const qreal lineHeight = QFontMetricsF(font, &writer_).height();
        makeRoom(lineHeight * qreal(lines.size()));
        for (const QString& line : lines) {
            makeRoom(lineHeight);
            if (painter_ != nullptr) {
                painter_->setFont(font);
                painter_->setPen(colour);
                painter_->drawText(QRectF(0, y_, width_, lineHeight), Qt::AlignLeft | Qt::AlignTop,
                                   line);
            }
            y_ += lineHeight;
        }
    }

    void gap(qreal millimetres) { y_ += mm(millimetres); }

    void picture(const QImage& image, qreal widthMm) {
        if (image.isNull()) {
            return;
        }
        const qreal w = mm(widthMm);
        const qreal h = w * image.height() / image.width();
        makeRoom(h);
        if (painter_ != nullptr) {
            painter_->drawImage(QRectF(0, y_, w, h), image);
        }
        y_ += h;
    }

    // A table under its caption, which stands on the page its header and first row
    // begin on.
    void table(const ReportTable& table, const QFont& captionFont, const QFont& font) {
        const QList<ReportColumn>& columns = table.columns;
        const qreal captionHeight =
            QFontMetricsF(captionFont, &writer_).height() *
                qreal(breakIntoLines(table.caption, captionFont, &writer_, width_).size()) +
            mm(CaptionGapMm);
        const qreal lineHeight = QFontMetricsF(font, &writer_).height();
        // The blank above and below a row's text: a row of one line is as tall as ever.
        const qreal blank = lineHeight * 0.05;
        QStringList header;
        for (const ReportColumn& column : columns) {
            header << column.header;
        }
        std::vector<Cell> headerCells = setRow(columns, header, font, true);
        const qreal headerHeight =
            std::max(2 * (lineHeight + 2 * blank), rowHeight(headerCells, blank));
        const auto drawHeader = [&] {
            for (Cell& cell : headerCells) {
                cell.nextLine = 0;
            }
            const qreal top = y_;
            // Centred in its band, as a heading of two lines or one.
            const qreal textHeight = rowHeight(headerCells, 0);
            y_ += (headerHeight - textHeight) / 2 - blank;
            drawCells(headerCells, blank);
            y_ = top + headerHeight;
            if (painter_ != nullptr) {
                painter_->setPen(Qt::black);
                painter_->drawLine(QPointF(0, y_), QPointF(width_, y_));
            }
        };
        if (table.rows.isEmpty()) {
            paragraph(table.caption, captionFont);
            return;
        }
        bool first = true;
        for (const QStringList& row : table.rows) {
            std::vector<Cell> cells = setRow(columns, row, font, false);
            const qreal height = rowHeight(cells, blank);
            const bool fitsAPage = headerHeight + height <= bottom_;
            if (first) {
                const qreal begun = headerHeight + (fitsAPage ? height : lineHeight + 2 * blank);
                makeRoom(captionHeight + begun);
                paragraph(table.caption, captionFont);
                gap(CaptionGapMm);
                makeRoom(begun);
                drawHeader();
                first = false;
            } else if (!fits(fitsAPage ? height : lineHeight + 2 * blank)) {
                newPage();
                drawHeader();
            }
            // A row taller than a page goes on over the next, under the header again.
            while (!drawCells(cells, blank)) {
                newPage();
                drawHeader();
            }
        }
    }

private:
    bool fits(qreal height) const { return y_ + height <= bottom_; }

    void makeRoom(qreal height) {
        if (!fits(height) && y_ > 0) {
            newPage();
        }
    }

    void newPage() {
        footer();
        if (painter_ != nullptr) {
            pagesTaken_ = writer_.newPage() && pagesTaken_;
        }
        ++page_;
        y_ = 0;
    }

    // «Страница N из M» at the foot of the page, inside its margins, under a band no
    // text above reaches.
    void footer() {
        if (painter_ == nullptr) {
            return;
        }
        painter_->setFont(footerFont());
        painter_->setPen(Qt::darkGray);
        painter_->drawText(QRectF(0, writer_.height() - footerHeight_, width_, footerHeight_),
                           Qt::AlignRight | Qt::AlignTop, pageNumber(page_, pages_));
    }

    std::vector<Cell> setRow(const QList<ReportColumn>& columns, const QStringList& texts,
                             const QFont& font, bool header) {
        std::vector<Cell> cells;
        const qreal padding = mm(geometry::CellPaddingMm);
        qreal left = 0;
        for (qsizetype column = 0; column < columns.size(); ++column) {
            const QString text = column < texts.size() ? texts[column] : QString();
            const qreal width = width_ * columns[column].share;
            // Figures line up on their last digit and stay on one line where a smaller
            // size lets them; names and the header start left and wrap.
            const bool figure = !header && columns[column].figures;
            cells.push_back({fitText(text, font, geometry::SmallestPoints, width - 2 * padding,
                                     &writer_, figure ? TextFit::ShrinkFirst : TextFit::WrapFirst),
                             figure ? Qt::AlignRight : Qt::AlignLeft, left, width});
            left += width;
        }
        return cells;
    }

    static qreal rowHeight(const std::vector<Cell>& cells, qreal blank) {
        qreal height = 0;
        for (const Cell& cell : cells) {
            height = std::max(height, cell.text.lineHeight * qreal(cell.text.lines.size()));
        }
        return height + 2 * blank;
    }

    // Draws the lines of each cell still to be shown that fit above the bottom
    // margin; true once all are shown.
    bool drawCells(std::vector<Cell>& cells, qreal blank) {
        const qreal padding = mm(geometry::CellPaddingMm);
        const qreal top = y_ + blank;
        qreal lowest = top;
        bool done = true;
        for (Cell& cell : cells) {
            if (painter_ != nullptr) {
                painter_->setFont(cell.text.font);
                painter_->setPen(Qt::black);
            }
            qreal line = top;
            while (cell.nextLine < cell.text.lines.size() &&
                   line + cell.text.lineHeight <= bottom_) {
                if (painter_ != nullptr) {
                    painter_->drawText(QRectF(cell.left + padding, line, cell.width - 2 * padding,
                                              cell.text.lineHeight),
                                       Qt::AlignTop | cell.align, cell.text.lines[cell.nextLine]);
                }
                line += cell.text.lineHeight;
                ++cell.nextLine;
            }
            done = done && cell.nextLine == cell.text.lines.size();
            lowest = std::max(lowest, line);
        }
        y_ = lowest + blank;
        return done;
    }

    QPdfWriter& writer_;
    QPainter* painter_;
    int pages_;
    int page_ = 1;
    qreal width_;
    qreal footerHeight_;
    qreal bottom_;
    qreal y_ = 0;
    bool pagesTaken_ = true;
};

// The report from its heading to its tables, in the order a reader reads it.
void setReport(PageSetter& page, const Report& report) {
    page.paragraph(report.program, reportFont(9), Qt::darkGray);
    page.paragraph(report.created, reportFont(9), Qt::darkGray);
    page.gap(3);
    page.paragraph(report.title, reportFont(15));
    page.gap(3);
    page.picture(report.picture, 110);
    page.gap(4);
    for (const auto& [name, figure] : report.facts) {
        page.paragraph(name + QStringLiteral(": ") + figure, reportFont(11));
        page.gap(1);
    }
    page.gap(2);
    page.paragraph(report.answer, reportFont(11.5), report.limitBroken ? Qt::red : Qt::black);
    for (const ReportTable& table : report.tables) {
        page.gap(4);
        page.table(table, reportFont(10), reportFont(8));
        if (!table.conclusion.isEmpty()) {
            page.gap(1.5);
            page.paragraph(table.conclusion, reportFont(10));
        }
    }
}

} // namespace

bool layOutReport(const Report& report, QPdfWriter& writer) {
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(geometry::MarginLeftMm, geometry::MarginTopMm,
                                    geometry::MarginRightMm, geometry::MarginBottomMm),
                          QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(report.title);
    writer.setCreator(report.program);
    writer.setDocumentXmpMetadata(reportXmpMetadata(report));

    PageSetter counter(writer, nullptr, 0);
    setReport(counter, report);
    const int pages = counter.finish();

    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    PageSetter page(writer, &painter, pages);
    setReport(page, report);
    const bool numbered = page.finish() == pages;
    const bool taken = page.pagesTaken();
    return painter.end() && taken && numbered;
}

} // namespace ui

/*
 * Sets a report down A4 pages of a PDF writer, one block under another. layOutReport fixes the
 * page before painting starts, then hands each block to a PageSetter, which measures it, turns the
 * page if it would cross the bottom, draws it and moves the shared position y_ down. Measures are
 * device units of the writer, so the resolution must be settled before a PageSetter is made. False
 * comes back when painting cannot begin or end.
 */
#include "ui/report_layout.h"

#include "ui/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <array>

namespace ui {
namespace {

constexpr qreal MillimetresPerInch = 25.4;

QFont reportFont(qreal points) {
    QFont font;
    // The window's own family: Liberation Sans from the system on Linux, the copy the
    // program brings on Windows, so that both builds set the same glyphs.
    font.setFamilies({QString::fromLatin1(MetricCompatibleFamily),
                      QString::fromLatin1(MetricCompatibleFallback)});
    font.setStyleHint(QFont::SansSerif);
    // Sized in points, so the text keeps its printed size at whatever resolution the writer has.
    font.setPointSizeF(points);
    return font;
}

// Shares of the text width: №, length, type, voltage, current.
constexpr std::array<qreal, 5> ColumnShares{0.07, 0.15, 0.34, 0.22, 0.22};

// Writes from the top of the first page down, and onto a new page when the next
// block would pass the bottom margin.
class PageSetter {
public:
    PageSetter(QPdfWriter& writer, QPainter& painter)
        : writer_(writer), painter_(painter), width_(writer.width()), bottom_(writer.height()) {}

    // At 300 units to the inch, 110 mm gives 110 * 300 / 25.4, about 1299 units.
    qreal mm(qreal millimetres) const {
        return millimetres * writer_.resolution() / MillimetresPerInch;
    }
    qreal width() const { return width_; }

    // A paragraph the width of the page, wrapped at spaces.
    void paragraph(const QString& text, const QFont& font, const QColor& colour = Qt::black) {
        painter_.setFont(font);
        painter_.setPen(colour);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        // Only the height is wanted here, so the measuring starts at the page's top wherever y_
        // stands.
        const QRectF room(0, 0, width_, bottom_);
        const qreal height = painter_.boundingRect(room, flags, text).height();
        // Before the drawing rectangle is built, since a new page sets y_ back to 0.
        makeRoom(height);
        painter_.drawText(QRectF(0, y_, width_, height), flags, text);
        y_ += height;
    }

    // Turns no page itself: a gap that runs past the bottom sends the next block to a new page,
    // where the gap is dropped.
    void gap(qreal millimetres) { y_ += mm(millimetres); }

    void picture(const QImage& image, qreal widthMm) {
        if (image.isNull()) {
            return;
        }
        const qreal w = mm(widthMm);
        // Keeps the proportions: an image of 1100 by 550 pixels set 110 mm wide is 55 mm high.
        const qreal h = w * image.height() / image.width();
        makeRoom(h);
        painter_.drawImage(QRectF(0, y_, w, h), image);
        y_ += h;
    }

    void table(const QStringList& header, const QList<QStringList>& rows, const QFont& font) {
        painter_.setFont(font);
        // Measured for the writer, not the screen, whose resolution would give rows of the wrong
        // height.
        const QFontMetricsF metrics(font, &writer_);
        const qreal rowHeight = metrics.height() * 1.1;
        // Captions may wrap onto a second line; body rows are set without wrapping.
        const qreal headerHeight = rowHeight * 2;
        const auto drawHeader = [&] {
            drawRow(header, headerHeight, Qt::AlignVCenter | Qt::TextWordWrap, true);
            painter_.drawLine(QPointF(0, y_), QPointF(width_, y_));
        };
        // Keeps the header together with its first row, so that it never stands alone at the foot
        // of a page.
        makeRoom(headerHeight + rowHeight);
        drawHeader();
        for (const QStringList& row : rows) {
            if (!fits(rowHeight)) {
                newPage();
                drawHeader();
            }
            drawRow(row, rowHeight, Qt::AlignVCenter, false);
        }
    }

private:
    bool fits(qreal height) const { return y_ + height <= bottom_; }

    void makeRoom(qreal height) {
        // At the top of a page a block too tall for it stays there, as another page would give no
        // more room and leave this one blank.
        if (!fits(height) && y_ > 0) {
            newPage();
        }
    }

    void newPage() {
        writer_.newPage();
        y_ = 0;
    }

    void drawRow(const QStringList& cells, qreal height, int flags, bool header) {
        painter_.setPen(Qt::black);
        const qreal padding = mm(1);
        qreal x = 0;
        // Cells beyond the five columns are left out, and a short row leaves its last columns
        // blank.
        for (int column = 0; column < cells.size() && column < int(ColumnShares.size()); ++column) {
            const qreal w = width_ * ColumnShares[std::size_t(column)];
            // Figures line up on their last digit; names and the header start left.
            const bool figure = !header && column != 2;
            const int align = figure ? Qt::AlignRight : Qt::AlignLeft;
            painter_.drawText(QRectF(x + padding, y_, w - 2 * padding, height), flags | align,
                              cells[column]);
            x += w;
        }
        y_ += height;
    }

    QPdfWriter& writer_;
    QPainter& painter_;
    qreal width_;
    qreal bottom_;
    qreal y_ = 0;
};

} // namespace

bool layOutReport(const Report& report, QPdfWriter& writer) {
    writer.setPageSize(QPageSize(QPageSize::A4));
    // The wider left margin leaves room to file the page.
    writer.setPageMargins(QMarginsF(20, 12, 12, 12), QPageLayout::Millimeter);
    // The margins leave 178 by 273 mm, about 2102 by 3224 units at this resolution.
    writer.setResolution(300);
    writer.setTitle(report.title);
    writer.setCreator(report.program);

    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    PageSetter page(writer, painter);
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
    // Without a header the caption and the rows are left out too.
    if (!report.tableHeader.isEmpty()) {
        page.gap(4);
        page.paragraph(report.tableCaption, reportFont(10));
        page.gap(1);
        page.table(report.tableHeader, report.tableRows, reportFont(8.5));
    }
    // Ending the painter completes the document, so its result counts as part of the layout's.
    return painter.end();
}

} // namespace ui

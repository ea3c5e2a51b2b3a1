#pragma once
// A book whose pages weigh what a real book's pages weigh: a running head and
// rules, 44 lines of body text in a 10-point serif face, and a framed figure
// (a grid, axes with ticks, a curve, bars and a small node diagram) with its
// caption. Rendering one such page takes milliseconds, not the fraction of a
// millisecond a page of one line takes, so that the figures of a benchmark
// say something about reading a book.
//
// The text is made from a fixed word list by a fixed generator: the same
// book every run.
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>

namespace BookPdf {

namespace detail {

inline const QStringList& words()
{
    static const QStringList list = QStringLiteral(
        "the of and to in is that for it as was with be by on not he this are or his from at which but have "
        "an they you were her she there been one all we their has would when if so no what more out up into "
        "do will about time only could new them man some these then two first may any like now my such make "
        "over our even most me state after also made many did must before back see through way where get much "
        "go well your know should down work year because come people just say each those take day good how "
        "long little own men being both under never same another while last might great old off came since "
        "against right used three small however general world still found between without water place "
        "river mountain language grammar dictionary chapter section paragraph example meaning history")
                                          .split(QLatin1Char(' '));
    return list;
}

// A small linear congruential generator: the same numbers on every machine.
struct Numbers {
    std::uint32_t state;
    std::uint32_t next(std::uint32_t below)
    {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % below;
    }
};

inline QString line(Numbers& numbers, const QFontMetricsF& metrics, double width)
{
    QString text;
    for (;;) {
        QString word = words().at(int(numbers.next(std::uint32_t(words().size()))));
        if (text.isEmpty() || text.endsWith(QLatin1Char('.')))
            word[0] = word[0].toUpper();
        if (numbers.next(11) == 0)
            word += numbers.next(2) ? QLatin1Char(',') : QLatin1Char('.');
        const QString longer = text.isEmpty() ? word : text + QLatin1Char(' ') + word;
        if (metrics.horizontalAdvance(longer) > width)
            return text;
        text = longer;
    }
}

inline void drawFigure(QPainter& painter, const QRectF& frame, int page)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);

    // The plot on the left: a dashed grid, axes with ticks, a curve.
    const QRectF plot(frame.left() + 30, frame.top() + 12, frame.width() * 0.5, frame.height() - 34);
    painter.setPen(QPen(Qt::gray, 0.3, Qt::DashLine));
    for (int i = 1; i < 10; ++i) {
        const double x = plot.left() + plot.width() * i / 10;
        const double y = plot.top() + plot.height() * i / 10;
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setPen(QPen(Qt::black, 0.8));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    for (int i = 0; i <= 20; ++i) {
        const double x = plot.left() + plot.width() * i / 20;
        const double y = plot.bottom() - plot.height() * i / 20;
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 3));
        painter.drawLine(QPointF(plot.left() - 3, y), QPointF(plot.left(), y));
    }
    QPainterPath curve;
    for (int i = 0; i <= 160; ++i) {
        const double t = double(i) / 160;
        const double value = 0.5 + 0.4 * std::sin(t * 12.0 + page) * std::exp(-t * 1.5);
        const QPointF point(plot.left() + t * plot.width(), plot.bottom() - value * plot.height());
        if (i == 0)
            curve.moveTo(point);
        else
            curve.lineTo(point);
    }
    painter.setPen(QPen(QColor(30, 60, 160), 1.2));
    painter.drawPath(curve);

    // Bars beside it, and a diagram of nodes joined by curves.
    const double barsLeft = plot.right() + 20;
    const double barWidth = (frame.right() - barsLeft - 20) / 8;
    for (int i = 0; i < 8; ++i) {
        const double h = (frame.height() - 40) * (0.2 + 0.1 * ((i * 7 + page) % 8));
        const QRectF bar(barsLeft + i * barWidth + 2, frame.bottom() - 14 - h / 2, barWidth - 4, h / 2);
        painter.setPen(QPen(Qt::black, 0.4));
        painter.setBrush(QColor(80 + 20 * i, 80 + 20 * i, 80 + 20 * i));
        painter.drawRect(bar);
    }
    QPointF nodes[5];
    for (int i = 0; i < 5; ++i)
        nodes[i] = QPointF(barsLeft + 15 + i * (frame.right() - barsLeft - 30) / 4, frame.top() + 20 + (i % 2) * 18);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i + 1 < 5; ++i) {
        QPainterPath link(nodes[i]);
        link.cubicTo(nodes[i] + QPointF(10, 25), nodes[i + 1] + QPointF(-10, 25), nodes[i + 1]);
        painter.drawPath(link);
    }
    painter.setBrush(Qt::white);
    for (const QPointF& node : nodes)
        painter.drawEllipse(node, 6, 6);
    painter.restore();
}

} // namespace detail

constexpr double pageWidth = 595;
constexpr double pageHeight = 842;

// Writes a book of `pages` pages to `path`, unless a file is there already.
// False when it could not be written.
inline bool write(const QString& path, int pages)
{
    if (QFile::exists(path))
        return true;
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(pageWidth, pageHeight), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    QFont body(QStringLiteral("DejaVu Serif"));
    body.setPointSizeF(10);
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPointSizeF(8);
    QFont caption(body);
    caption.setItalic(true);
    caption.setPointSizeF(9);
    const double left = 60;
    const double width = pageWidth - 2 * left;
    detail::Numbers numbers {12345};

    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        painter.setPen(QPen(Qt::black, 0.5));
        painter.setFont(small);
        painter.drawText(QPointF(left, 42), QStringLiteral("A GRAMMAR OF THE RIVER LANGUAGES"));
        painter.drawLine(QPointF(left, 48), QPointF(left + width, 48));
        painter.drawLine(QPointF(left, 790), QPointF(left + width, 790));
        painter.drawText(QPointF(left + width / 2 - 8, 806), QString::number(page));

        painter.setFont(body);
        const QFontMetricsF metrics = painter.fontMetrics();
        double y = 72;
        for (int row = 0; row < 44; ++row) {
            if (row == 22) {
                detail::drawFigure(painter, QRectF(left, y - 4, width, 130), page);
                painter.setFont(caption);
                painter.drawText(QPointF(left, y + 140),
                                 QStringLiteral("Figure %1. Measured values along the river, by section.").arg(page));
                painter.setFont(body);
                y += 160;
            }
            painter.drawText(QPointF(left, y), detail::line(numbers, metrics, width));
            y += 12.5;
        }
    }
    return painter.end();
}

} // namespace BookPdf

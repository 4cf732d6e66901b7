/*
 * Turns text into outlines at a 1000-pixel size from fixed font files, reshapes those outlines,
 * renders them as anti-aliased coverage, and fits them to exact pixel spans. Fonts are loaded once
 * and cached by face. fitToPixels builds a scale-and-offset transform from the bounds of two
 * outlines and renders the inked result. It measures where coverage reaches a threshold and moves
 * the target edges, over up to 40 rounds, keeping the transform with the smallest total miss. The
 * fit and the final drawing share coverage and inked, so what is measured matches what is painted.
 */
#include "lettering.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPathStroker>

#include <climits>
#include <cmath>

namespace artgen {

namespace {

QString fontFile(Face face)
{
    switch (face) {
    case Face::ComicNeue: return QStringLiteral("/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf");
    case Face::ComicNeueBold: return QStringLiteral("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf");
    case Face::SansBold: return QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf");
    }
    Q_UNREACHABLE();
}

// Loaded from the packaged files by path, so that no font configuration can swap the face.
QFont font(Face face)
{
    static QHash<Face, QFont> fonts;
    if (!fonts.contains(face)) {
        const int id = QFontDatabase::addApplicationFont(fontFile(face));
        if (id < 0)
            qFatal("Cannot load font %s", qPrintable(fontFile(face)));
        const QString family = QFontDatabase::applicationFontFamilies(id).constFirst();
        QFont loaded(family);
        // Both ComicNeueBold and SansBold ask for bold; only ComicNeue stays regular.
        loaded.setBold(face != Face::ComicNeue);
        // A large pixel size with hinting off gives outlines that later fitting scales down.
        loaded.setPixelSize(1000);
        loaded.setHintingPreference(QFont::PreferNoHinting);
        loaded.setKerning(true);
        fonts.insert(face, loaded);
    }
    return fonts.value(face);
}

struct Span {
    double from;
    double to;
};

// Uses independent x and y scales so that bounds.left goes to x.from and bounds.right to x.to. For
// example, bounds 0 to 500 onto span 10 to 20 give a scale of 0.02 and an offset of 10.
QTransform mapping(const QRectF &bounds, Span x, Span y)
{
    const double sx = (x.to - x.from) / bounds.width();
    const double sy = (y.to - y.from) / bounds.height();
    return QTransform(sx, 0, 0, sy, x.from - sx * bounds.left(), y.from - sy * bounds.top());
}

QSize canvasFor(const QTransform &transform, const QPainterPath &a, const QPainterPath &b)
{
    const QRectF reach = transform.map(a).boundingRect() | transform.map(b).boundingRect();
    // The canvas runs from the origin to four pixels past the farthest reach of either outline;
    // only ink at non-negative coordinates lands on it.
    return {int(std::ceil(reach.right())) + 4, int(std::ceil(reach.bottom())) + 4};
}

} // namespace

QPainterPath textPath(const QString &text, Face face)
{
    QPainterPath path;
    // Text starts at the origin on its baseline, so capitals have negative y and descenders
    // positive y.
    path.addText(0, 0, font(face), text);
    return path;
}

QPainterPath textPathWithLongQTails(const QString &text, Face face, double depth)
{
    QPainterPath path = textPath(text, face);
    const QFontMetricsF metrics(font(face));
    const double capHeight = metrics.capHeight();
    const QRectF q = textPath(QStringLiteral("Q"), face).boundingRect();
    QPainterPathStroker stroker;
    stroker.setWidth(capHeight * 0.16);
    stroker.setCapStyle(Qt::RoundCap);
    // Each Q gets a round-capped stroke from inside the letter down past the baseline. The end is
    // pulled back by half the width, so the cap finishes depth cap heights below the baseline.
    for (int at = text.indexOf(QLatin1Char('Q')); at >= 0; at = text.indexOf(QLatin1Char('Q'), at + 1)) {
        // The tail is placed on the lone Q's box, shifted right by the advance of the text before
        // it.
        const QRectF glyph = q.translated(metrics.horizontalAdvance(text.left(at)), 0);
        QPainterPath tail(QPointF(glyph.left() + glyph.width() * 0.55, -capHeight * 0.2));
        tail.lineTo(glyph.left() + glyph.width() * 0.8, capHeight * depth - stroker.width() / 2);
        path = path.united(stroker.createStroke(tail));
    }
    return path;
}

QPainterPath withLongerDescenders(const QPainterPath &path, double factor)
{
    QPainterPath stretched = path;
    for (int i = 0; i < stretched.elementCount(); ++i) {
        const QPainterPath::Element element = stretched.elementAt(i);
        // Only points below the baseline move, scaled away from it, control points included. For
        // example, factor 1.4 takes y 200 to 280.
        if (element.y > 0)
            stretched.setElementPositionAt(i, element.x, element.y * factor);
    }
    return stretched;
}

QPainterPath inked(const QPainterPath &fitted, double grow)
{
    // Zero or negative grow returns the path unchanged.
    if (grow <= 0)
        return fitted;
    QPainterPathStroker stroker;
    // A stroke of width 2 × grow reaches grow pixels to each side, so the union widens every edge
    // by grow.
    stroker.setWidth(2 * grow);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return fitted.united(stroker.createStroke(fitted));
}

QImage coverage(const QPainterPath &path, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Qt::white);
    return image;
}

QImage outlineCoverage(const QPainterPath &path, double width, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the path and reaches width / 2 to each side of it.
    painter.strokePath(path, QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return image;
}

QRect inkBox(const QImage &coverage, int threshold)
{
    // Grows to the smallest rectangle holding every pixel whose alpha reaches the threshold.
    QRect box;
    for (int y = 0; y < coverage.height(); ++y) {
        for (int x = 0; x < coverage.width(); ++x) {
            if (qAlpha(coverage.pixel(x, y)) >= threshold)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QTransform fitToPixels(const Placement &placement)
{
    // The path's edges first go to the outer edges of the wanted pixels; each round then moves
    // every edge by half of what the anti-aliased ink still misses.
    const QRectF columnBounds = placement.columnsOf.boundingRect();
    const QRectF rowBounds = placement.rowsOf.boundingRect();
    const QRectF startColumns = placement.start.map(placement.columnsOf).boundingRect();
    const QRectF startRows = placement.start.map(placement.rowsOf).boundingRect();
    // The wanted pixels first to last become edges at first and last + 1; for example, columns 5
    // to 254 give the span 5 to 256. An axis with no wanted span keeps where start puts it and is
    // never adjusted.
    Span x = placement.columns ? Span{double(placement.columns->first), placement.columns->last + 1.0}
                               : Span{startColumns.left(), startColumns.right()};
    Span y = placement.rows ? Span{double(placement.rows->first), placement.rows->last + 1.0}
                            : Span{startRows.top(), startRows.bottom()};

    // Columns are measured on one outline and rows on the other, both moved by the same transform:
    // the transform is built from the column outline's x bounds and the row outline's y bounds.
    const auto transformFor = [&](Span xs, Span ys) {
        const QTransform columns = mapping(columnBounds, xs, {0, 1});
        const QTransform rows = mapping(rowBounds, {0, 1}, ys);
        // Takes x scale and offset from the column mapping, and y scale and offset from the row
        // mapping.
        return QTransform(columns.m11(), 0, 0, rows.m22(), columns.dx(), rows.dy());
    };

    QTransform best = transformFor(x, y);
    int bestMiss = INT_MAX;
    // Stops as soon as every wanted edge is hit exactly, or after 40 rounds.
    for (int round = 0; round < 40 && bestMiss > 0; ++round) {
        const QTransform transform = transformFor(x, y);
        const QSize size = canvasFor(transform, placement.columnsOf, placement.rowsOf);
        const auto inkOf = [&](const QPainterPath &path) {
            return inkBox(coverage(inked(transform.map(path), placement.grow), size), placement.threshold);
        };
        const QRect columnInk = inkOf(placement.columnsOf);
        const QRect rowInk = inkOf(placement.rowsOf);
        int miss = 0;
        // Each missed pixel moves its edge by half a pixel, or a quarter after round 20. For
        // example, ink ending two columns past last moves x.to back by one pixel early on.
        const double step = round < 20 ? 0.5 : 0.25;
        if (placement.columns) {
            const int left = columnInk.left() - placement.columns->first;
            const int right = columnInk.right() - placement.columns->last;
            x.from -= step * left;
            x.to -= step * right;
            miss += std::abs(left) + std::abs(right);
        }
        if (placement.rows) {
            const int top = rowInk.top() - placement.rows->first;
            const int bottom = rowInk.bottom() - placement.rows->last;
            y.from -= step * top;
            y.to -= step * bottom;
            miss += std::abs(top) + std::abs(bottom);
        }
        // Ties keep the earlier transform, so the result is the best round, not the last.
        if (miss < bestMiss) {
            bestMiss = miss;
            best = transform;
        }
    }
    return best;
}

} // namespace artgen

#pragma once

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QTransform>

#include <optional>

// Text as outlines, stretched so that its anti-aliased pixels fill a given box.
namespace artgen {

enum class Face { ComicNeue, ComicNeueBold, SansBold };

// The outline of text in one of the packaged typefaces, in font units, baseline at y = 0.
QPainterPath textPath(const QString &text, Face face);

// textPath() with the tail of every Q drawn on down to `depth` (in cap heights) below the baseline:
// the typeface's own Q ends on the baseline.
QPainterPath textPathWithLongQTails(const QString &text, Face face, double depth);

// The same outline with the parts below the baseline stretched downward by factor.
QPainterPath withLongerDescenders(const QPainterPath &path, double factor);

// A fitted outline with `grow` pixels added around every stroke.
QPainterPath inked(const QPainterPath &fitted, double grow);

// First and last column (or row) of a box, both included.
struct PixelSpan {
    int first;
    int last;
};

// Where a text's ink must land: columns measured on one outline, rows on another (the capitals,
// when lower-case letters or tails must not count). An axis without a span keeps the mapping
// of `start`.
struct Placement {
    QPainterPath columnsOf;
    QPainterPath rowsOf;
    std::optional<PixelSpan> columns;
    std::optional<PixelSpan> rows;
    QTransform start;
    int threshold = 128;
    double grow = 0; // see inked()
};

// A scale and shift that puts the pixels with coverage >= threshold on the spans.
QTransform fitToPixels(const Placement &placement);

// The path drawn anti-aliased into an image of the given size: white, coverage in alpha.
QImage coverage(const QPainterPath &path, QSize size);

// The outline of path stroked with a pen of `width` pixels, drawn like coverage().
QImage outlineCoverage(const QPainterPath &path, double width, QSize size);

// Smallest box of pixels whose coverage is at least threshold.
QRect inkBox(const QImage &coverage, int threshold = 128);

} // namespace artgen

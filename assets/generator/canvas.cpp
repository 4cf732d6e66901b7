/*
 * Small pixel helpers for the picture generators: channel-wise colour blending, opaque RGB32
 * canvases, blending a colour in through a coverage image's alpha, and four-way mirroring of a
 * quarter.
 */
#include "canvas.h"

#include <cmath>

namespace artgen {

QRgb mix(QRgb from, QRgb to, double share)
{
    // Each channel is rounded to the nearest integer. Share 0 gives from and share 1 gives to; for
    // example, 0.5 between 0 and 255 gives 128.
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)),
                channel(qBlue(from), qBlue(to)));
}

QImage newPicture(int width, int height)
{
    return QImage(width, height, QImage::Format_RGB32);
}

void paintCoverage(QImage &picture, const QImage &coverage, QPoint at, QRgb colour)
{
    for (int y = 0; y < coverage.height(); ++y) {
        for (int x = 0; x < coverage.width(); ++x) {
            const int alpha = qAlpha(coverage.pixel(x, y));
            const QPoint target = at + QPoint(x, y);
            // Fully clear pixels and pixels outside the picture are skipped, so coverage may
            // overhang the picture's edges.
            if (alpha == 0 || !picture.rect().contains(target))
                continue;
            picture.setPixel(target, mix(picture.pixel(target), colour, alpha / 255.0));
        }
    }
}

void mirrorTopLeftQuarter(QImage &picture)
{
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    // With an odd width or height, the middle column or row is never a source and keeps its own
    // pixels.
    for (int y = 0; y < picture.height() / 2; ++y) {
        for (int x = 0; x < picture.width() / 2; ++x) {
            const QRgb colour = picture.pixel(x, y);
            picture.setPixel(right - x, y, colour);
            picture.setPixel(x, bottom - y, colour);
            picture.setPixel(right - x, bottom - y, colour);
        }
    }
}

} // namespace artgen

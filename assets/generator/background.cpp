#include "background.h"

#include "canvas.h"
#include "picturefiles.h"

#include <cmath>

namespace artgen {

namespace {

constexpr QRgb deepBlue = 0x0081BE;
constexpr QRgb white = 0xFFFFFF;
constexpr double rampStart = 173;
constexpr double rampEnd = 496;

// Share of white along the ramp: a smooth curve through the quarter points, gentle at the start.
double rampShare(double along)
{
    struct Knot {
        double along;
        double share;
        double slope;
    };
    static constexpr Knot knots[] = {
        {0.0, 0.0, 0.4}, {0.25, 0.212, 1.0}, {0.5, 0.5, 1.25}, {0.75, 0.796, 1.2}, {1.0, 1.0, 0.7},
    };
    int i = 0;
    while (along > knots[i + 1].along)
        ++i;
    const Knot &a = knots[i];
    const Knot &b = knots[i + 1];
    const double h = b.along - a.along;
    const double t = (along - a.along) / h;
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.share + (t3 - 2 * t2 + t) * h * a.slope
           + (-2 * t3 + 3 * t2) * b.share + (t3 - t2) * h * b.slope;
}

QRgb gradientAt(int x, int y)
{
    const double angle = 41 * M_PI / 180;
    const double along = (std::cos(angle) * x + std::sin(angle) * y - rampStart) / (rampEnd - rampStart);
    if (along <= 0)
        return deepBlue;
    if (along >= 1)
        return white;
    const QRgb colour = mix(deepBlue, white, rampShare(along));
    // Pure white only where the ramp has ended, not where the red channel first rounds up.
    return qRgb(std::min(qRed(colour), 254), qGreen(colour), qBlue(colour));
}

} // namespace

NamedPicture questionBackground()
{
    QImage picture = newPicture(480, 360);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, gradientAt(x, y));
    }
    return {QString::fromLatin1(art::files::questionBackground), picture};
}

} // namespace artgen

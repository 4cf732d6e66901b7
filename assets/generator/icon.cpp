/*
 * Builds the 32 by 32 program icon as an 8-bit palette image and encodes it as an icon file.
 * Coverage for N, W, E and S is rendered in the bold sans face, fitted to fixed pixel boxes and
 * rounded to a few steps. Each opaque pixel blends its row's green toward near-white by that step.
 * Colours get palette indices in order of first use, and pixels outside the opaque area are marked
 * in a transparency mask.
 */
#include "icon.h"

#include "canvas.h"
#include "icofile.h"
#include "lettering.h"

#include <QBitArray>
#include <QHash>

#include <cmath>

namespace artgen {

namespace {

constexpr int iconSize = 32;
constexpr QRgb letterWhite = 0xF8FEF8;
// Coverage steps of the letters' edges: few enough that every row's blends fit the palette.
constexpr int coverageSteps = 7;

struct IconLetter {
    char letter;
    PixelSpan columns;
    PixelSpan rows;
};

const IconLetter iconLetters[] = {
    {'N', {11, 19}, {2, 10}},
    {'W', {1, 10}, {12, 20}},
    {'E', {24, 29}, {12, 20}},
    {'S', {12, 18}, {21, 29}},
};

bool isOpaque(int x, int y)
{
    // Column 0 and rows 0, 30 and 31 are transparent; the green square covers x 1 to 31 and y 1 to
    // 29.
    return x >= 1 && y >= 1 && y <= 29;
}

QRgb greenRow(int y)
{
    // Row 1 gets the light green and row 29 the dark green.
    return mix(0x80FF80, 0x00C000, (y - 1) / 28.0);
}

// Letter coverage over the whole icon, in whole steps of 1/coverageSteps.
std::vector<int> letterSteps()
{
    std::vector<int> steps(iconSize * iconSize, 0);
    for (const IconLetter &letter : iconLetters) {
        Placement placement;
        placement.columnsOf = placement.rowsOf = textPath(QString(QLatin1Char(letter.letter)), Face::SansBold);
        placement.columns = letter.columns;
        placement.rows = letter.rows;
        const QImage drawn = coverage(fitToPixels(placement).map(placement.columnsOf), {iconSize, iconSize});
        for (int y = 0; y < iconSize; ++y) {
            for (int x = 0; x < iconSize; ++x) {
                // Alpha is rounded to the nearest of 0 to 7 steps; for example, alpha 128 gives
                // step 4.
                const int step = int(std::lround(qAlpha(drawn.pixel(x, y)) * coverageSteps / 255.0));
                // Where letter boxes meet, the larger coverage wins rather than the sum.
                steps[y * iconSize + x] = std::max(steps[y * iconSize + x], step);
            }
        }
    }
    return steps;
}

} // namespace

QByteArray programIconFile()
{
    QImage pixels(iconSize, iconSize, QImage::Format_Indexed8);
    QList<QRgb> palette{qRgb(0, 0, 0)};
    QHash<QRgb, int> paletteIndex{{qRgb(0, 0, 0), 0}};
    QBitArray transparent(iconSize * iconSize);
    const std::vector<int> steps = letterSteps();

    for (int y = 0; y < iconSize; ++y) {
        for (int x = 0; x < iconSize; ++x) {
            if (!isOpaque(x, y)) {
                transparent.setBit(y * iconSize + x);
                // Transparent pixels point at palette entry 0, which is black.
                pixels.scanLine(y)[x] = 0;
                continue;
            }
            const QRgb colour = mix(greenRow(y), letterWhite, steps[y * iconSize + x] / double(coverageSteps));
            if (!paletteIndex.contains(colour)) {
                paletteIndex.insert(colour, int(palette.size()));
                palette.append(colour);
            }
            pixels.scanLine(y)[x] = uchar(paletteIndex.value(colour));
        }
    }
    Q_ASSERT(palette.size() <= 256);
    // The colour table is padded to 256 entries with black.
    palette.resize(256, qRgb(0, 0, 0));
    pixels.setColorTable(palette);
    return art::ico::encode(pixels, transparent);
}

} // namespace artgen

/*
 * Draws the main window's glossy button bars and the question window's wider bar as opaque
 * pictures. Each glossy bar paints its rows from a design table, with an outline on the left edge
 * and on the top half of the right edge. It then lays white text over them, fitted to the design's
 * columns and to the rows of its first capital. The text gets longer Q tails before fitting. The
 * wider bar uses fixed colours and puts a navy 2-pixel outline under a white fill.
 */
#include "bars.h"

#include "canvas.h"
#include "lettering.h"
#include "picturefiles.h"

namespace artgen {

namespace {

constexpr QRgb white = qRgb(255, 255, 255);

// One bar's design: its text, the columns the inked text must span, the top row of its first
// capital, and colours keyed by row of the 158 by 51 picture.
struct GlossyBar {
    const char *fileName;
    const char *text;
    PixelSpan textColumns;
    int capitalTop;
    QRgb outline, row1, row3, row21, row22, row23, row24, lowerHalf, bottomLine;
};

// clang-format off
const GlossyBar glossyBarDesigns[] = {
//   file                 text             columns    top  outline   row 1     row 3     row 21    row 22    row 23    row 24    rows 25-49 row 50
    {art::files::faceNorth,    "Face North",    {6, 147},  15,  0x59A9E6, 0xCFEAFB, 0xACD9FA, 0x5BB3F2, 0x5BB7FA, 0x5CB9FC, 0x50AAE9, 0x4094D0, 0x5AA1D5},
    {art::files::faceEast,     "Face East",     {19, 140}, 14,  0x6DD36F, 0xD7F3D8, 0xBBEBBC, 0x78D67A, 0x7ED880, 0x7FD981, 0x68D26A, 0x48C84B, 0x61CF64},
    {art::files::faceSouth,    "Face South",    {10, 149}, 15,  0x9B6DD3, 0xE4D7F3, 0xD0BBEB, 0xA278D6, 0xA67ED8, 0xA77FD9, 0x9768D2, 0x8148C8, 0x9261CF},
    {art::files::faceWest,     "Face West",     {12, 146}, 14,  0xCDD36D, 0xF1F3D7, 0xE8EBBB, 0xD1D678, 0xD3D87E, 0xD4D97F, 0xCCD268, 0xC1C848, 0xC9CF61},
    {art::files::giveQuestion, "Give Question", {5, 154},  14,  0xD36DBC, 0xF3D7ED, 0xEBBBE0, 0xD678C1, 0xD87EC4, 0xD97FC5, 0xD268BA, 0xC848AB, 0xCF61B6},
    {art::files::exit,         "Exit",          {52, 102}, 15,  0xD36D6D, 0xF3D7D7, 0xEBBBBB, 0xD67878, 0xD87E7E, 0xD97F7F, 0xD26868, 0xC84848, 0xCF6161},
};
// clang-format on

constexpr int capitalHeight = 21;
// Pixels added around the typeface's bold strokes, for strokes about 5 px wide.
constexpr double glossyTextGrow = 0.75;
// How far the tail of a Q reaches below the baseline, in cap heights.
constexpr double qTailDepth = 0.27;

// Row 0 is the outline. Rows 1 to 3 blend row1 into row3, and rows 4 to 21 blend on to row21. Rows
// 22 to 24 and row 50 are fixed, and every other row takes the lower-half colour. For example, row
// 12 is half row3 and half row21, since (12 - 3) / 18 = 0.5.
QRgb glossyRow(const GlossyBar &bar, int row)
{
    if (row == 0)
        return bar.outline;
    if (row <= 3)
        return mix(bar.row1, bar.row3, (row - 1) / 2.0);
    if (row <= 21)
        return mix(bar.row3, bar.row21, (row - 3) / 18.0);
    switch (row) {
    case 22: return bar.row22;
    case 23: return bar.row23;
    case 24: return bar.row24;
    case 50: return bar.bottomLine;
    default: return bar.lowerHalf;
    }
}

// Text stretched so that its columns and the rows of its first capital are the given ones.
QTransform textFit(const QPainterPath &text, Face face, PixelSpan columns, PixelSpan capitalRows,
                   const QString &firstLetter, double grow)
{
    Placement placement;
    placement.grow = grow;
    placement.columnsOf = text;
    // Rows are measured on the first letter alone, so lower-case letters and descenders do not
    // affect the vertical fit.
    placement.rowsOf = textPath(firstLetter, face);
    placement.columns = columns;
    placement.rows = capitalRows;
    return fitToPixels(placement);
}

NamedPicture drawGlossyBar(const GlossyBar &bar)
{
    QImage picture = newPicture(158, 51);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The left column is outline over the full height, but the right column only over rows
            // 0 to 25; lower down it takes the row colour.
            const bool outline = x == 0 || (x == picture.width() - 1 && y <= 25);
            picture.setPixel(x, y, outline ? bar.outline : glossyRow(bar, y));
        }
    }
    const QString text = QString::fromLatin1(bar.text);
    const QPainterPath path = textPathWithLongQTails(text, Face::ComicNeueBold, qTailDepth);
    // Capital rows run from capitalTop through capitalTop + 20, so a top of 15 gives rows 15 to
    // 35.
    const QTransform fit = textFit(path, Face::ComicNeueBold, bar.textColumns,
                                   {bar.capitalTop, bar.capitalTop + capitalHeight - 1}, text.left(1),
                                   glossyTextGrow);
    // The path is grown by the same amount the fit allowed for, so the painted ink matches what
    // was measured.
    paintCoverage(picture, coverage(inked(fit.map(path), glossyTextGrow), picture.size()), {0, 0}, white);
    return {QString::fromLatin1(bar.fileName), picture};
}

QRgb giveAnotherQuestionRow(int row)
{
    if (row == 0)
        return 0x8CC5EE;
    // Rows 1 to 16 blend light into mid blue. Row 17 is a dark line, rows 18 to 34 darken
    // slightly, and the remaining row is the bottom line.
    if (row <= 16)
        return mix(0xC2E3FA, 0x5BB7FA, (row - 1) / 15.0);
    if (row == 17)
        return 0x469DD8;
    if (row <= 34)
        return mix(0x4094D0, 0x3C92CF, (row - 18) / 16.0);
    return 0x5AA1D5;
}

// Over the gloss the last three columns shade into the outline colour.
QRgb giveAnotherQuestionPixel(int x, int y)
{
    constexpr QRgb outline = 0x59A9E6;
    if (x == 0)
        return outline;
    const QRgb row = giveAnotherQuestionRow(y);
    if (x < 257 || y > 16)
        return row;
    // For x = 257, 258 and 259 the share is 1/3, 2/3 and 1, so the last column is the edge colour
    // itself.
    const QRgb edge = mix(0x51A4E4, 0x58A6E2, y / 16.0);
    return mix(row, edge, (x - 256) / 3.0);
}

} // namespace

std::vector<NamedPicture> glossyBars()
{
    std::vector<NamedPicture> bars;
    for (const GlossyBar &bar : glossyBarDesigns)
        bars.push_back(drawGlossyBar(bar));
    return bars;
}

NamedPicture giveAnotherQuestionBar()
{
    constexpr QRgb navy = 0x000180;
    QImage picture = newPicture(260, 36);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, giveAnotherQuestionPixel(x, y));
    }
    // The fill is fitted one pixel inside the text's box; its 2-pixel outline reaches the box.
    const QString text = QStringLiteral("Give Another Question");
    const QPainterPath path = textPathWithLongQTails(text, Face::ComicNeue, qTailDepth);
    // Zero grow leaves the fill unwidened, and the 2-pixel outline stroke straddles the path,
    // reaching one pixel beyond it.
    const QPainterPath fitted = textFit(path, Face::ComicNeue, {5, 254}, {9, 26}, text.left(1), 0).map(path);
    // The outline goes down first, so the white fill covers its inner half.
    paintCoverage(picture, outlineCoverage(fitted, 2.0, picture.size()), {0, 0}, navy);
    paintCoverage(picture, coverage(fitted, picture.size()), {0, 0}, white);
    return {QString::fromLatin1(art::files::giveAnotherQuestion), picture};
}

} // namespace artgen

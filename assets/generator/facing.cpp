#include "facing.h"

#include "canvas.h"
#include "lettering.h"
#include "picturefiles.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>

#include <array>
#include <cmath>

namespace artgen {

namespace {

constexpr int pictureWidth = 488;
constexpr int pictureHeight = 368;
constexpr double centreX = 243.5;
constexpr double centreY = 183.5;

constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb cornerBlue = qRgb(0, 0, 192);
constexpr QRgb arrowYellow = qRgb(255, 249, 189);
constexpr QRgb letterOutline = qRgb(60, 72, 210);

struct LetterPlace {
    char letter;
    QPoint topLeft;
};

// Letters clockwise from the top: the way the figure faces, its right hand, its back, its left hand.
struct FacingDesign {
    const char *fileName;
    const char *direction;
    QPoint captionShift; // of the whole caption, from where the north picture has it
    int captionRight;
    std::array<LetterPlace, 4> letters;
};

const FacingDesign facings[] = {
    {art::files::north, "North", {0, 0}, 149, {{{'N', {222, 4}}, {'E', {437, 154}}, {'S', {226, 311}}, {'W', {4, 157}}}}},
    {art::files::east, "East", {0, -1}, 133, {{{'E', {226, 5}}, {'S', {430, 160}}, {'W', {213, 304}}, {'N', {10, 157}}}}},
    {art::files::south, "South", {-1, 0}, 147, {{{'S', {222, 6}}, {'W', {412, 154}}, {'N', {221, 305}}, {'E', {22, 154}}}}},
    {art::files::west, "West", {-1, -2}, 143, {{{'W', {213, 7}}, {'N', {434, 158}}, {'E', {229, 298}}, {'S', {18, 159}}}}},
};

QSize letterSize(char letter)
{
    switch (letter) {
    case 'N': return {46, 50};
    case 'E': return {35, 54};
    case 'S': return {38, 49};
    case 'W': return {62, 51};
    }
    Q_UNREACHABLE();
}

// The north picture's own top N: a little smaller, edged in blue-violet.
constexpr QSize outlinedNSize(45, 48);

// Caption of the north picture; the others move it by their caption shift.
constexpr PixelSpan facingWordColumns{7, 76};
constexpr PixelSpan capitalRows{8, 26};
constexpr int wordGap = 9;

// Pixels added around the typeface's strokes, for letters about 7.5 px thick (6.5 px for the
// outlined N) and a caption about 4 px.
constexpr double letterGrow = 1.0;
constexpr double outlinedLetterGrow = 0.5;
constexpr double captionGrow = 0.5;
// The typeface's descenders are short for the caption's 7 px below the baseline.
constexpr double captionDescenderStretch = 1.4;

QRgb backgroundAt(int x, int y)
{
    struct Stop {
        double distance;
        double green;
        double blue;
    };
    static constexpr Stop stops[] = {{10, 251, 254}, {213, 127, 223}, {305, 0, 192}};
    const double distance = std::hypot(x - centreX, y - centreY);
    if (distance <= stops[0].distance)
        return qRgb(0, int(stops[0].green), int(stops[0].blue));
    const Stop &from = distance <= stops[1].distance ? stops[0] : stops[1];
    const Stop &to = distance <= stops[1].distance ? stops[1] : stops[2];
    const double share = std::min(1.0, (distance - from.distance) / (to.distance - from.distance));
    return qRgb(0, int(from.green + (to.green - from.green) * share),
                int(from.blue + (to.blue - from.blue) * share));
}

// Picture coordinates count pixel centres; the painter's count pixel edges.
QPointF painterPoint(double x, double y)
{
    return {x + 0.5, y + 0.5};
}

QPen starPen(QPointF outerEnd, QPointF innerEnd)
{
    // The share of white along a line, from its outer end to its inner end.
    static const std::pair<double, double> whiteShare[] = {
        {0.0, 0.1}, {0.1, 0.4}, {0.25, 0.65}, {0.5, 1.0}, {0.75, 0.7}, {0.9, 0.42}, {1.0, 0.22},
    };
    QLinearGradient gradient(outerEnd, innerEnd);
    for (const auto &[position, share] : whiteShare)
        gradient.setColorAt(position, QColor(mix(cornerBlue, white, share)));
    return QPen(QBrush(gradient), 1.0, Qt::SolidLine, Qt::FlatCap);
}

// The star's upper-left quarter; the other three are its mirror images.
void drawStarQuarter(QImage &picture)
{
    const QPointF topTip(243.5, 30);
    const QPointF leftTip(42, 183.5);
    const QPointF leftVertex(165, 183.5);
    const QPointF innerCorner(195, 125.5);
    const double starTop = 47;
    const double rhombusX = topTip.x()
                            + (leftVertex.x() - topTip.x()) * (starTop - topTip.y()) / (leftVertex.y() - topTip.y());

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(QRect(0, int(starTop), int(centreX) + 1, int(centreY) + 1 - int(starTop)));
    const auto line = [&painter](QPointF outer, QPointF inner) {
        const QPointF from = painterPoint(outer.x(), outer.y());
        const QPointF to = painterPoint(inner.x(), inner.y());
        painter.setPen(starPen(from, to));
        painter.drawLine(from, to);
    };
    line({rhombusX, starTop}, leftVertex);
    line(leftTip, innerCorner);

    // Half of the small chevron under the top letter, in the dark shade of the line ends.
    painter.setPen(QPen(QColor(mix(cornerBlue, white, 0.15)), 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(painterPoint(240.5, starTop), painterPoint(centreX, 55));
}

bool inFigure(int x, int y)
{
    const double across = std::abs(x - centreX);
    const bool head = across * across + (y - 146.5) * (y - 146.5) <= 18.0 * 18.0;
    const bool body = across <= 2 && y >= 165 && y <= 202;
    const bool arm = across <= 22.5 && std::abs(y - (181 - 8 * across / 22)) < 2;
    const bool leg = y >= 201 && y <= 230 && std::abs(across - 14 * (y - 201) / 28.5) < 1.75;
    return head || body || arm || leg;
}

bool inArrow(int x, int y)
{
    const double across = std::abs(x - centreX);
    if (y >= 78 && y <= 84)
        return across + 0.5 <= 1 + std::floor((y - 78) * 7 / 6.0 + 0.5);
    const double armOuter = 15.5 - (92 - y);
    const bool arm = y >= 85 && y <= 92 && across <= armOuter && across >= armOuter - 3;
    const bool shaft = y >= 85 && y <= 120 && across <= 3.5;
    return arm || shaft;
}

QImage commonLayers()
{
    QImage picture = newPicture(pictureWidth, pictureHeight);
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x)
            picture.setPixel(x, y, backgroundAt(x, y));
    }
    drawStarQuarter(picture);
    mirrorTopLeftQuarter(picture);
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            if (inFigure(x, y))
                picture.setPixel(x, y, white);
            else if (inArrow(x, y))
                picture.setPixel(x, y, arrowYellow);
        }
    }
    return picture;
}

constexpr int letterMargin = 4;

// A letter fitted into its box, drawn with a margin around the box for the anti-aliased edge.
struct Letter {
    QImage fill;
    QImage outline;
};

Letter drawLetter(char letter, QSize size, bool outlined)
{
    const QPainterPath path = textPath(QString(QLatin1Char(letter)), Face::ComicNeue);
    const QSize canvas = size + QSize(2 * letterMargin, 2 * letterMargin);
    Placement placement;
    placement.columnsOf = placement.rowsOf = path;
    placement.columns = PixelSpan{letterMargin, letterMargin + size.width() - 1};
    placement.rows = PixelSpan{letterMargin, letterMargin + size.height() - 1};
    // Outline pixels lend a half-covered edge pixel enough red to count as white.
    placement.threshold = outlined ? 100 : 128;
    placement.grow = outlined ? outlinedLetterGrow : letterGrow;
    const QPainterPath fitted = inked(fitToPixels(placement).map(path), placement.grow);
    return {coverage(fitted, canvas), outlined ? outlineCoverage(fitted, 2.0, canvas) : QImage()};
}

const Letter &letterShape(char letter, bool outlined)
{
    static QHash<int, Letter> shapes;
    const int key = letter * 2 + int(outlined);
    if (!shapes.contains(key))
        shapes.insert(key, drawLetter(letter, outlined ? outlinedNSize : letterSize(letter), outlined));
    return shapes[key];
}

void drawLetters(QImage &picture, const FacingDesign &design, bool outlineTop)
{
    for (const LetterPlace &place : design.letters) {
        const bool outlined = outlineTop && &place == &design.letters.front();
        const Letter &letter = letterShape(place.letter, outlined);
        const QPoint at = place.topLeft - QPoint(letterMargin, letterMargin);
        if (outlined)
            paintCoverage(picture, letter.outline, at, letterOutline);
        paintCoverage(picture, letter.fill, at, white);
    }
}

// "Facing" has one shape in every picture; the direction word is stretched to end at its column.
void drawCaption(QImage &picture, const FacingDesign &design)
{
    const QSize canvas(200, 50);
    const auto captionPath = [](const char *text) {
        return withLongerDescenders(textPath(QString::fromLatin1(text), Face::ComicNeueBold),
                                    captionDescenderStretch);
    };
    static const QPainterPath facingPath = captionPath("Facing");
    static const QTransform facingFit = [&] {
        Placement placement;
        placement.columnsOf = facingPath;
        placement.rowsOf = captionPath("F");
        placement.columns = facingWordColumns;
        placement.rows = capitalRows;
        placement.grow = captionGrow;
        return fitToPixels(placement);
    }();
    static const QImage facingWord = coverage(inked(facingFit.map(facingPath), captionGrow), canvas);

    Placement word;
    word.columnsOf = word.rowsOf = captionPath(design.direction);
    word.columns = PixelSpan{facingWordColumns.last + wordGap, design.captionRight - design.captionShift.x()};
    word.start = facingFit;
    word.grow = captionGrow;
    const QImage direction = coverage(inked(fitToPixels(word).map(word.columnsOf), captionGrow), canvas);

    paintCoverage(picture, facingWord, design.captionShift, white);
    paintCoverage(picture, direction, design.captionShift, white);
}

} // namespace

std::vector<NamedPicture> facingPictures()
{
    const QImage common = commonLayers();
    std::vector<NamedPicture> pictures;
    for (const FacingDesign &design : facings) {
        QImage picture = common.copy();
        drawLetters(picture, design, &design == &facings[0]);
        drawCaption(picture, design);
        pictures.push_back({QString::fromLatin1(design.fileName), picture});
    }
    return pictures;
}

} // namespace artgen

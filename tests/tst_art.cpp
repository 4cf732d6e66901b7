/*
 * Checks the art module's pictures pixel by pixel: each picture is rendered through art::pixmap
 * into a 32-bit RGB image and held against tables of expected boxes, colours and hues. Most checks
 * reduce a region to the bounding box of the pixels a predicate calls ink (boxWhere) and compare
 * its four edges within a tolerance (compareBoxes). The facing pictures share one layout table
 * that drives their letter, caption, symmetry and difference tests, and the bars share a design
 * table that drives their row-colour, hue and text-placement tests. The icon is read straight from
 * its ICO bytes through IconFile and then compared with the program icon the module builds.
 */
#include "art.h"
#include "picturefiles.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <functional>

using art::Picture;

// Lets Picture travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(Picture)

namespace {

// Converting to Format_RGB32 gives every test the same pixel format, whatever format the pixmap's
// own image uses.
QImage imageOf(Picture picture)
{
    return art::pixmap(picture).toImage().convertToFormat(QImage::Format_RGB32);
}

QString hex(QRgb colour)
{
    // The mask drops alpha, so failures print six hex digits, e.g. qRgb(0, 0, 192) prints as
    // "#0000C0"; comparing these strings also keeps alpha out of colour comparisons.
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// The largest per-channel difference, so (10, 20, 30) against (12, 15, 30) gives 5; the tolerances
// below are in these units.
int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Starts from a null QRect and unites a 1×1 rect for each ink pixel, so the result is their
// bounding box; with no ink it stays null (isValid() false), which compareBoxes sees as left 0,
// right -1.
QRect boxWhere(const QRect &region, const std::function<bool(int, int)> &isInk)
{
    // A null QRect unites as nothing, so the first ink pixel alone sets the box.
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (isInk(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Text at least half white over a background without red.
QRect whiteBox(const QImage &image, const QRect &region)
{
    // Clipping to the image keeps a region that reaches past the edge from asking for pixels
    // outside it.
    return boxWhere(region & image.rect(), [&](int x, int y) { return qRed(image.pixel(x, y)) >= 128; });
}

// Each of the four inclusive edges must lie within tolerance of the expected one; a failed
// QVERIFY2 returns from this helper only, so the calling test goes on, already marked failed.
void compareBoxes(const QRect &actual, const QRect &expected, int tolerance)
{
    const auto describe = [](const QRect &r) {
        return QStringLiteral("(%1, %2)-(%3, %4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
    };
    // Edges are compared, not sizes, so a box of the right size in the wrong place still fails.
    const bool near = std::abs(actual.left() - expected.left()) <= tolerance
                      && std::abs(actual.top() - expected.top()) <= tolerance
                      && std::abs(actual.right() - expected.right()) <= tolerance
                      && std::abs(actual.bottom() - expected.bottom()) <= tolerance;
    QVERIFY2(near, qPrintable(QStringLiteral("box %1, expected %2 within %3 px")
                                  .arg(describe(actual), describe(expected)).arg(tolerance)));
}

QRect box(int x0, int y0, int x1, int y1)
{
    // Corners are inclusive: box(7, 7, 149, 33) is 143 px wide and 27 px tall.
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// ---- Facing pictures ------------------------------------------------------------------------

struct FacingLayout {
    // Each entry describes one of the four facing pictures, all 488×368.
    Picture picture;
    // Expected bounding box of the caption's white text, searched for in the top-left 201×46 px.
    QRect caption;
    QRect letters[4]; // top, right, bottom, left
};

// Every test over facingLayouts covers all four entries in this order;
// facingPicturesAreMirrorSymmetric_data indexes the first four directly.
const FacingLayout facingLayouts[] = {
    {Picture::North, box(7, 7, 149, 33),
     {box(222, 4, 266, 51), box(437, 154, 471, 207), box(226, 311, 263, 359), box(4, 157, 65, 207)}},
    {Picture::East, box(7, 7, 133, 32),
     {box(226, 5, 260, 58), box(430, 160, 467, 208), box(213, 304, 274, 354), box(10, 157, 55, 206)}},
    {Picture::South, box(6, 7, 147, 33),
     {box(222, 6, 259, 54), box(412, 154, 473, 204), box(221, 305, 266, 354), box(22, 154, 56, 207)}},
    {Picture::West, box(6, 6, 143, 31),
     {box(213, 7, 274, 57), box(434, 158, 479, 207), box(229, 298, 263, 351), box(18, 159, 55, 207)}},
};

// Shared by all four facing pictures; facingPicturesDifferOnlyNearTheirText relies on their being
// identical outside the text.
const QRect figureBox = box(221, 129, 266, 230);
const QRect arrowBox = box(228, 78, 259, 120);
// Must match the arrow's pixels exactly, since the arrow and its boxes are found by equality with
// this value.
constexpr QRgb arrowYellow = qRgb(255, 249, 189);

// Within a pixel of one of the star's eight lines.
bool onStarLine(int x, int y)
{
    // Ends and inner vertices of the star; the eight segments below join them.
    const QPointF top(243.5, 30), bottom(243.5, 337), leftTip(42, 183.5), rightTip(445, 183.5);
    const QPointF leftVertex(165, 183.5), rightVertex(322, 183.5);
    const QLineF lines[] = {
        {top, leftVertex}, {top, rightVertex}, {bottom, leftVertex}, {bottom, rightVertex},
        {leftTip, {195, 125.5}}, {leftTip, {195, 241.5}}, {rightTip, {292, 125.5}}, {rightTip, {292, 241.5}},
    };
    // Each segment is tested as a segment: t is the projection of p onto it, clamped to [0, 1], so
    // points beyond an end are measured to that end.
    const QPointF p(x, y);
    return std::any_of(std::begin(lines), std::end(lines), [&](const QLineF &line) {
        const QPointF d = line.p2() - line.p1();
        // Example: for the segment from (42, 183.5) to (165, 183.5), the point (100, 184) gives t
        // ≈ 0.47 and nearest (100, 183.5), 0.5 px away, so it counts as on the line.
        const double t = std::clamp(QPointF::dotProduct(p - line.p1(), d) / QPointF::dotProduct(d, d), 0.0, 1.0);
        const QPointF nearest = line.p1() + t * d;
        return std::hypot(p.x() - nearest.x(), p.y() - nearest.y()) <= 1.0;
    });
}

// Caption and letters with the 2 px around them, where the facing pictures may differ.
bool nearText(const FacingLayout &layout, int x, int y)
{
    // The 2 px margin on every side of the caption and of each letter takes in the soft edges of
    // the text.
    const QPoint point(x, y);
    if (layout.caption.adjusted(-2, -2, 2, 2).contains(point))
        return true;
    return std::any_of(std::begin(layout.letters), std::end(layout.letters),
                       [&](const QRect &letter) { return letter.adjusted(-2, -2, 2, 2).contains(point); });
}

// ---- Glossy bars ----------------------------------------------------------------------------

struct BarDesign {
    // One glossy bar, 158×51 px, and what its pixels should be.
    Picture picture;
    // textFirst and textLast are the expected left and right columns of its text, capitalTop the
    // expected top row of its first letter.
    int textFirst, textLast, capitalTop;
    // outline is rows and columns at the border; rowN is the colour of row N; lowerHalf covers
    // rows 25, 37 and 49; bottomLine is row 50.
    QRgb outline, row1, row3, row21, row22, row23, row24, lowerHalf, bottomLine;
    // HSV hue in degrees expected at row 37, column 2.
    int hue;
};

// clang-format off
const BarDesign barDesigns[] = {
    {Picture::FaceNorth,    6, 147, 15, 0x59A9E6, 0xCFEAFB, 0xACD9FA, 0x5BB3F2, 0x5BB7FA, 0x5CB9FC, 0x50AAE9, 0x4094D0, 0x5AA1D5, 205},
    {Picture::FaceEast,    19, 140, 14, 0x6DD36F, 0xD7F3D8, 0xBBEBBC, 0x78D67A, 0x7ED880, 0x7FD981, 0x68D26A, 0x48C84B, 0x61CF64, 121},
    {Picture::FaceSouth,   10, 149, 15, 0x9B6DD3, 0xE4D7F3, 0xD0BBEB, 0xA278D6, 0xA67ED8, 0xA77FD9, 0x9768D2, 0x8148C8, 0x9261CF, 267},
    {Picture::FaceWest,    12, 146, 14, 0xCDD36D, 0xF1F3D7, 0xE8EBBB, 0xD1D678, 0xD3D87E, 0xD4D97F, 0xCCD268, 0xC1C848, 0xC9CF61, 63},
    {Picture::GiveQuestion, 5, 154, 14, 0xD36DBC, 0xF3D7ED, 0xEBBBE0, 0xD678C1, 0xD87EC4, 0xD97FC5, 0xD268BA, 0xC848AB, 0xCF61B6, 314},
    {Picture::Exit,        52, 102, 15, 0xD36D6D, 0xF3D7D7, 0xEBBBBB, 0xD67878, 0xD87E7E, 0xD97F7F, 0xD26868, 0xC84848, 0xCF6161, 0},
};
// clang-format on

// How far a pixel has gone from its background toward white: 0 to 1, on its lowest channel.
double whiteShare(QRgb pixel, QRgb background)
{
    // The channel where the background is lowest has the most room to rise toward white; ties go
    // to red, then green.
    const int lowest = std::min({qRed(background), qGreen(background), qBlue(background)});
    const int channel = lowest == qRed(background) ? qRed(pixel)
                        : lowest == qGreen(background) ? qGreen(pixel) : qBlue(pixel);
    // Example: background (64, 128, 255) picks red; a pixel with red 160 gives (160 - 64) / (255 -
    // 64) ≈ 0.50.
    return double(channel - lowest) / (255 - lowest);
}

// Text pixels of a bar, against the colour of their row at column 1.
QRect barTextBox(const QImage &bar, const QRect &region)
{
    // Column 1 is the reference because barRowColours checks that column 1 holds its row's colour.
    return boxWhere(region, [&](int x, int y) { return whiteShare(bar.pixel(x, y), bar.pixel(1, y)) >= 0.5; });
}

// ---- Icon -----------------------------------------------------------------------------------

struct IconFile {
    // The whole ICO file as art::iconFile returns it.
    QByteArray bytes;
    // Offset of the image's bitmap header, read from the directory entry; stays 0 when the file is
    // too short to hold one.
    int bitmap = 0;

    // ICO and BMP fields are little-endian, hence the explicit conversions.
    quint16 word(int at) const { return qFromLittleEndian<quint16>(bytes.constData() + at); }
    quint32 dword(int at) const { return qFromLittleEndian<quint32>(bytes.constData() + at); }
    uchar byte(int at) const { return uchar(bytes.at(at)); }

    // The palette follows the 40-byte bitmap header, four bytes per entry stored blue, green, red,
    // spare.
    QRgb paletteEntry(int index) const
    {
        const int at = bitmap + 40 + 4 * index;
        // Reordered from the stored blue-green-red into a QRgb.
        return qRgb(byte(at + 2), byte(at + 1), byte(at));
    }
    // Pixel bytes follow the 256-entry palette (1024 bytes), one byte per pixel, 32 per row; rows
    // are stored bottom-up, hence 31 - y.
    int index(int x, int y) const { return byte(bitmap + 40 + 1024 + (31 - y) * 32 + x); }
    QRgb colour(int x, int y) const { return paletteEntry(index(x, y)); }
    bool transparent(int x, int y) const
    {
        // The mask follows the 1024 pixel bytes, one bit per pixel and 4 bytes per row, bottom-up
        // like the pixels, leftmost pixel in the high bit; example: x = 9 is byte 1, mask 0x40.
        return byte(bitmap + 40 + 1024 + 1024 + (31 - y) * 4 + x / 8) & (0x80 >> (x % 8));
    }
};

IconFile iconFile()
{
    // Every icon test builds its own copy, so none depends on another's state.
    IconFile file;
    file.bytes = art::iconFile();
    // Offset 18 is the image offset in the first directory entry, after the 6-byte directory
    // header.
    if (file.bytes.size() >= 22)
        file.bitmap = int(file.dword(18));
    return file;
}

// The letters' target white; iconLetters measures how far each pixel has gone toward its red.
constexpr QRgb iconLetterWhite = 0xF8FEF8;

} // namespace

// QtTest runs the slots in this order; each foo_data slot fills the rows that the foo slot after
// it runs once per row.
class TestArt : public QObject
{
    Q_OBJECT

private slots:
    void picturesHaveTheirSizes_data();
    void picturesHaveTheirSizes();
    void embeddedFilesAreUncompressed24BitBitmaps();
    void exitPictureIsOneSharedBitmap();

    void facingBackgroundCheckpoints_data();
    void facingBackgroundCheckpoints();
    void nothingButTextAboveAndBelowTheStar();
    void starLinesShadeFromDarkEndsToWhiteMiddles();
    void figureAndArrowAreHardEdgedAtTheirBoxes();
    void facingLetterBoxes_data();
    void facingLetterBoxes();
    void onlyTheNorthTopLetterIsOutlined();
    void captionBoxes_data();
    void captionBoxes();
    void facingWordHasOneShape();
    void facingPicturesDifferOnlyNearTheirText();
    void facingPicturesAreMirrorSymmetric_data();
    void facingPicturesAreMirrorSymmetric();

    void barRowColours_data();
    void barRowColours();
    void fiveBarsShareOneShadeInFiveHues();
    void barTextPlaces_data();
    void barTextPlaces();
    void giveAnotherQuestionBar();

    void questionBackgroundSamples_data();
    void questionBackgroundSamples();
    void questionBackgroundRampEdges();

    void iconFileHasOne8BitEntryWithMask();
    void iconTransparencyAndGreenRows();
    void iconLetters_data();
    void iconLetters();
    void programIconIsTheIconFileImage();
};

// Twelve rows: four facing pictures, six bars and the two single pictures.
void TestArt::picturesHaveTheirSizes_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QSize>("size");
    for (const FacingLayout &layout : facingLayouts)
        QTest::addRow("facing %d", int(layout.picture)) << layout.picture << QSize(488, 368);
    for (const BarDesign &bar : barDesigns)
        QTest::addRow("bar %d", int(bar.picture)) << bar.picture << QSize(158, 51);
    QTest::newRow("give another question") << Picture::GiveAnotherQuestion << QSize(260, 36);
    QTest::newRow("question background") << Picture::QuestionBackground << QSize(480, 360);
}

// Each picture must have its exact size and no alpha channel.
void TestArt::picturesHaveTheirSizes()
{
    QFETCH(Picture, picture);
    QFETCH(QSize, size);
    const QPixmap pixmap = art::pixmap(picture);
    QCOMPARE(pixmap.size(), size);
    QVERIFY(!pixmap.hasAlphaChannel());
}

// Reads the resource files themselves rather than the decoded pixmaps.
void TestArt::embeddedFilesAreUncompressed24BitBitmaps()
{
    using namespace art::files;
    // The extra qualification on exit keeps it apart from the standard library's exit.
    for (const char *name : {north, east, south, west, faceNorth, faceEast, faceSouth, faceWest,
                             giveQuestion, art::files::exit, giveAnotherQuestion, questionBackground}) {
        QFile file(QStringLiteral(":/pictures/") + QLatin1String(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), name);
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes.startsWith("BM"), name);
        // BMP offset 28 (14-byte file header plus 14) is bits per pixel, 30 is the compression
        // field, 0 meaning uncompressed.
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16(24));
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 30), quint32(0));
    }
    // 538806 = 54 header bytes + 488 × 368 × 3; each 1464-byte row is already a multiple of 4, so
    // no row padding is added.
    QCOMPARE(QFile(QStringLiteral(":/pictures/") + QLatin1String(north)).size(), 538806);
}

void TestArt::exitPictureIsOneSharedBitmap()
{
    // Two QPixmaps share a cacheKey only when they share the same data, so both calls must hand
    // back the same bitmap.
    QCOMPARE(art::pixmap(Picture::Exit).cacheKey(), art::pixmap(Picture::Exit).cacheKey());
}

void TestArt::facingBackgroundCheckpoints_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<int>("tolerance");
    // Corners must match exactly; inner points are allowed 1 or 2 per channel.
    QTest::newRow("top left corner") << QPoint(0, 0) << qRgb(0, 0, 192) << 0;
    QTest::newRow("top right corner") << QPoint(487, 0) << qRgb(0, 0, 192) << 0;
    QTest::newRow("bottom left corner") << QPoint(0, 367) << qRgb(0, 0, 192) << 0;
    QTest::newRow("bottom right corner") << QPoint(487, 367) << qRgb(0, 0, 192) << 0;
    QTest::newRow("near the centre") << QPoint(236, 186) << qRgb(0, 251, 254) << 1;
    QTest::newRow("100 px right of centre") << QPoint(343, 184) << qRgb(0, 196, 240) << 2;
    QTest::newRow("100 px left of centre") << QPoint(144, 183) << qRgb(0, 196, 240) << 2;
    QTest::newRow("middle of top edge") << QPoint(243, 0) << qRgb(0, 145, 227) << 2;
    QTest::newRow("middle of bottom edge") << QPoint(244, 367) << qRgb(0, 145, 227) << 2;
    QTest::newRow("middle of left edge") << QPoint(0, 183) << qRgb(0, 84, 212) << 2;
    QTest::newRow("middle of right edge") << QPoint(487, 184) << qRgb(0, 84, 212) << 2;
}

// One data row checks one point in all four facing pictures.
void TestArt::facingBackgroundCheckpoints()
{
    QFETCH(QPoint, point);
    QFETCH(QRgb, colour);
    QFETCH(int, tolerance);
    for (const FacingLayout &layout : facingLayouts) {
        const QRgb actual = imageOf(layout.picture).pixel(point);
        QVERIFY2(channelDistance(actual, colour) <= tolerance,
                 qPrintable(hex(actual) + QStringLiteral(" expected ") + hex(colour)));
    }
}

void TestArt::nothingButTextAboveAndBelowTheStar()
{
    // Rows 47 to 320 hold the star and are skipped; every other pixel must have no red, except
    // within 2 px of the caption or a letter.
    for (const FacingLayout &layout : facingLayouts) {
        const QImage image = imageOf(layout.picture);
        for (int y = 0; y < image.height(); ++y) {
            if (y >= 47 && y <= 320)
                continue;
            for (int x = 0; x < image.width(); ++x) {
                if (!nearText(layout, x, y))
                    QVERIFY2(qRed(image.pixel(x, y)) == 0, qPrintable(QStringLiteral("red at %1, %2").arg(x).arg(y)));
            }
        }
    }
}

// Red stands for lightness here: the background has none, so more red means a pixel nearer white.
void TestArt::starLinesShadeFromDarkEndsToWhiteMiddles()
{
    const QImage image = imageOf(Picture::North);
    // Returns the highest red anywhere in the region, so one light pixel is enough for a lower
    // bound.
    const auto lightest = [&](const QRect &region) {
        int red = 0;
        for (int y = region.top(); y <= region.bottom(); ++y) {
            for (int x = region.left(); x <= region.right(); ++x)
                red = std::max(red, qRed(image.pixel(x, y)));
        }
        return red;
    };
    // White share about 1 at the middle of each line, about 0.1 at its outer end.
    QVERIFY(lightest(box(117, 130, 117, 180)) >= 170); // wing lines, left
    // Both wing checks are one column, 51 rows tall, so they cross the lines wherever they pass
    // through it.
    QVERIFY(lightest(box(370, 130, 370, 180)) >= 170); // wing lines, right
    QVERIFY(lightest(box(180, 121, 243, 121)) >= 170); // rhombus edges just above the inner corners
    QVERIFY(lightest(box(180, 246, 243, 246)) >= 170);
    // Bounded on both sides: dark near the outer end, but not black.
    QVERIFY(lightest(box(215, 60, 236, 60)) <= 110);   // rhombus edge a tenth down from its top end
    QVERIFY(lightest(box(215, 60, 236, 60)) >= 30);
    QVERIFY(lightest(box(185, 115, 205, 115)) >= 170);  // and at its middle
    // The chevrons are only lightly shaded: some red, but at most 100.
    QVERIFY(lightest(box(241, 53, 246, 55)) > 0);      // chevrons under and over the letters
    QVERIFY(lightest(box(241, 53, 246, 55)) <= 100);
    QVERIFY(lightest(box(241, 312, 246, 314)) > 0);
}

void TestArt::figureAndArrowAreHardEdgedAtTheirBoxes()
{
    // Inside both boxes a pixel must be without red, pure white or exactly arrowYellow, so no
    // blended edge pixel is allowed.
    for (const FacingLayout &layout : facingLayouts) {
        const QImage image = imageOf(layout.picture);
        const QRgb white = qRgb(255, 255, 255);
        for (const QRect &region : {figureBox, arrowBox}) {
            for (int y = region.top(); y <= region.bottom(); ++y) {
                for (int x = region.left(); x <= region.right(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    QVERIFY2(qRed(pixel) == 0 || pixel == white || pixel == arrowYellow,
                             qPrintable(QStringLiteral("soft pixel %1 at %2, %3").arg(hex(pixel)).arg(x).arg(y)));
                }
            }
        }
        // The area reaches past both boxes, so white or yellow outside them would widen the
        // measured box and fail with tolerance 0.
        const QRect around = box(200, 60, 287, 240);
        compareBoxes(boxWhere(around, [&](int x, int y) { return image.pixel(x, y) == white; }), figureBox, 0);
        compareBoxes(boxWhere(around, [&](int x, int y) { return image.pixel(x, y) == arrowYellow; }), arrowBox, 0);

        // Bounding box of one colour along a single row, from column 200 to 287.
        const auto run = [&](int y, QRgb colour) {
            return boxWhere(box(200, y, 287, y), [&](int x, int yy) { return image.pixel(x, yy) == colour; });
        };
        compareBoxes(run(129, white), box(240, 129, 247, 129), 1); // top of the head
        compareBoxes(run(146, white), box(226, 146, 261, 146), 0); // head 36 px across
        compareBoxes(run(190, white), box(242, 190, 245, 190), 0); // body
        compareBoxes(run(78, arrowYellow), box(243, 78, 244, 78), 0);
        compareBoxes(run(84, arrowYellow), box(236, 84, 251, 84), 0);
        compareBoxes(run(110, arrowYellow), box(240, 110, 247, 110), 0);
        // The left end of the arrow's arm at row 92 must start at column 228 and stop before
        // column 232.
        const QRect leftArmEnd = boxWhere(box(200, 92, 243, 92), [&](int x, int y) { return image.pixel(x, y) == arrowYellow; });
        QCOMPARE(leftArmEnd.left(), 228);
        QVERIFY(image.pixel(231, 92) == arrowYellow && image.pixel(232, 92) != arrowYellow);
    }
}

// Sixteen rows, four letters for each facing picture.
void TestArt::facingLetterBoxes_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QRect>("letter");
    const char *places[] = {"top", "right", "bottom", "left"};
    for (const FacingLayout &layout : facingLayouts) {
        for (int i = 0; i < 4; ++i)
            QTest::addRow("picture %d %s", int(layout.picture), places[i]) << layout.picture << layout.letters[i];
    }
}

void TestArt::facingLetterBoxes()
{
    QFETCH(Picture, picture);
    QFETCH(QRect, letter);
    // Looked for 3 px beyond the box, so that a letter too large or misplaced shows as a wrong edge;
    // outside the box, star lines are not the letter's.
    const QImage image = imageOf(picture);
    const QRect ink = boxWhere(letter.adjusted(-3, -3, 3, 3), [&](int x, int y) {
        // Ink is red of at least 128; outside the letter's own box, pixels on a star line are
        // ignored so the star does not widen the box.
        return qRed(image.pixel(x, y)) >= 128 && (letter.contains(x, y) || !onStarLine(x, y));
    });
    // Each edge may be off by 1 px.
    compareBoxes(ink, letter, 1);
}

void TestArt::onlyTheNorthTopLetterIsOutlined()
{
    // Blue-violet pixels (darkest about (60, 72, 210)) along the letter's edge, off the star lines.
    const auto hasOutline = [](const QImage &image, const QRect &letter) {
        // The search goes 2 px beyond the letter so it reaches an outline drawn around it.
        const QRect region = letter.adjusted(-2, -2, 2, 2);
        int outline = 0;
        for (int y = region.top(); y <= region.bottom(); ++y) {
            for (int x = region.left(); x <= region.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // The colour window takes in the outline's shades; star-line pixels are left out
                // so they cannot be counted.
                if (!onStarLine(x, y) && qRed(pixel) >= 40 && qRed(pixel) <= 90 && qGreen(pixel) <= 110
                    && qBlue(pixel) >= 190)
                    ++outline;
            }
        }
        // At least 40 such pixels count as an outline, so a few stray pixels do not.
        return outline >= 40;
    };
    for (const FacingLayout &layout : facingLayouts) {
        const QImage image = imageOf(layout.picture);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(hasOutline(image, layout.letters[i]), layout.picture == Picture::North && i == 0);
    }
}

void TestArt::captionBoxes_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QRect>("caption");
    for (const FacingLayout &layout : facingLayouts)
        QTest::addRow("picture %d", int(layout.picture)) << layout.picture << layout.caption;
}

void TestArt::captionBoxes()
{
    QFETCH(Picture, picture);
    QFETCH(QRect, caption);
    // Only the top-left 201×46 px are searched, so letters elsewhere cannot widen the caption's
    // box.
    compareBoxes(whiteBox(imageOf(picture), box(0, 0, 200, 45)), caption, 1);
}

void TestArt::facingWordHasOneShape()
{
    // Red is the text's coverage alone, the background having none.
    const QImage north = imageOf(Picture::North);
    // Each shift moves a point of North onto the same point of the other picture's word; e.g.
    // East's word sits one row higher.
    const struct {
        Picture picture;
        QPoint shift;
    } others[] = {{Picture::East, {0, -1}}, {Picture::South, {-1, 0}}, {Picture::West, {-1, -2}}};
    for (const auto &other : others) {
        const QImage image = imageOf(other.picture);
        // The region stays far enough from the edges that the largest shift, (-1, -2), still reads
        // inside the image.
        for (int y = 4; y <= 36; ++y) {
            for (int x = 4; x <= 78; ++x) {
                const QPoint shifted = QPoint(x, y) + other.shift;
                QVERIFY2(qRed(north.pixel(x, y)) == qRed(image.pixel(shifted)),
                         qPrintable(QStringLiteral("picture %1 at %2, %3").arg(int(other.picture)).arg(x).arg(y)));
            }
        }
    }
}

void TestArt::facingPicturesDifferOnlyNearTheirText()
{
    for (const FacingLayout &a : facingLayouts) {
        for (const FacingLayout &b : facingLayouts) {
            // Compares each unordered pair once and never a picture with itself: six pairs in all.
            if (&a >= &b)
                continue;
            const QImage first = imageOf(a.picture);
            const QImage second = imageOf(b.picture);
            for (int y = 0; y < first.height(); ++y) {
                for (int x = 0; x < first.width(); ++x) {
                    // A pixel counts only when it is away from the text of both pictures; the
                    // first differing pixel fails the test.
                    if (!nearText(a, x, y) && !nearText(b, x, y) && first.pixel(x, y) != second.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("pictures %1 and %2 differ at %3, %4")
                                             .arg(int(a.picture)).arg(int(b.picture)).arg(x).arg(y)));
                }
            }
        }
    }
}

void TestArt::facingPicturesAreMirrorSymmetric_data()
{
    QTest::addColumn<int>("layout");
    // Rows carry an index into facingLayouts rather than the layout itself.
    for (int i = 0; i < 4; ++i)
        QTest::addRow("picture %d", int(facingLayouts[i].picture)) << i;
}

void TestArt::facingPicturesAreMirrorSymmetric()
{
    QFETCH(int, layout);
    const FacingLayout &facing = facingLayouts[layout];
    const QImage image = imageOf(facing.picture);
    // Text and the figure and arrow boxes are left out of the symmetry check.
    const auto excluded = [&](int x, int y) {
        return nearText(facing, x, y) || figureBox.contains(x, y) || arrowBox.contains(x, y);
    };
    int compared = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Each pixel is checked against its left-right mirror (487 - x) and its top-bottom
            // mirror (367 - y).
            const QPoint mirrors[] = {{487 - x, y}, {x, 367 - y}};
            for (const QPoint &mirror : mirrors) {
                // A pair is skipped when either end is excluded, so mirrored text does not count
                // as a difference.
                if (excluded(x, y) || excluded(mirror.x(), mirror.y()))
                    continue;
                ++compared;
                if (image.pixel(x, y) != image.pixel(mirror))
                    QFAIL(qPrintable(QStringLiteral("%1, %2 differs from %3, %4").arg(x).arg(y).arg(mirror.x()).arg(mirror.y())));
            }
        }
    }
    // The most comparisons possible are 488 × 368 × 2 = 359168; this floor fails the test if the
    // exclusions take in far too much of the picture.
    QVERIFY(compared > 300000);
}

void TestArt::barRowColours_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<int>("row");
    QTest::addColumn<QRgb>("colour");
    for (const BarDesign &bar : barDesigns) {
        // Ten sampled rows per bar, sixty rows in all; rows 25, 37 and 49 share lowerHalf.
        const QList<QPair<int, QRgb>> rows = {{1, bar.row1}, {3, bar.row3}, {21, bar.row21}, {22, bar.row22},
                                              {23, bar.row23}, {24, bar.row24}, {25, bar.lowerHalf},
                                              {37, bar.lowerHalf}, {49, bar.lowerHalf}, {50, bar.bottomLine}};
        for (const auto &[row, colour] : rows)
            QTest::addRow("bar %d row %d", int(bar.picture), row) << bar.picture << row << colour;
    }
}

void TestArt::barRowColours()
{
    QFETCH(Picture, picture);
    QFETCH(int, row);
    QFETCH(QRgb, colour);
    const QImage bar = imageOf(picture);
    // Always finds an entry, since every data row comes from barDesigns.
    const BarDesign &design = *std::find_if(std::begin(barDesigns), std::end(barDesigns),
                                            [&](const BarDesign &d) { return d.picture == picture; });
    // Outline: row 0, column 0, and column 157 down to row 25 only.
    for (int x = 0; x < 158; ++x)
        QCOMPARE(hex(bar.pixel(x, 0)), hex(design.outline));
    // Column 0 is outline on every row, column 157 only down to row 25; below that it takes the
    // row's colour.
    QCOMPARE(hex(bar.pixel(0, row)), hex(design.outline));
    QCOMPARE(hex(bar.pixel(157, row)), hex(row <= 25 ? design.outline : colour));
    // Away from the text, the row is one colour from column 1 on.
    for (int x = 1; x < 157; ++x) {
        // Skips a window 2 px wider than the text on each side and rows 10 to 42; e.g. for
        // FaceNorth (textFirst 6) columns 1 to 3 are always checked.
        if (x < design.textFirst - 2 || x > design.textLast + 2 || row < 10 || row > 42)
            QCOMPARE(hex(bar.pixel(x, row)), hex(colour));
    }
}

void TestArt::fiveBarsShareOneShadeInFiveHues()
{
    // Skips FaceNorth and covers the next five designs, FaceEast to Exit.
    const BarDesign *five = barDesigns + 1;
    for (int row = 0; row < 51; ++row) {
        for (int i = 0; i < 5; ++i) {
            // Column 2 is clear of the outline and of the text.
            const QColor colour = QColor::fromRgb(imageOf(five[i].picture).pixel(2, row));
            const QColor first = QColor::fromRgb(imageOf(five[0].picture).pixel(2, row));
            const auto highest = [](const QColor &c) { return std::max({c.red(), c.green(), c.blue()}); };
            const auto lowest = [](const QColor &c) { return std::min({c.red(), c.green(), c.blue()}); };
            // Equal highest and lowest channels give the same value and saturation, so these bars
            // can differ only in hue.
            QCOMPARE(highest(colour), highest(first));
            QCOMPARE(lowest(colour), lowest(first));
            if (row == 37) {
                // Hue distance wraps round: 359 against 0 gives 359, and 360 - 359 = 1.
                const int hueDistance = std::abs(colour.hsvHue() - five[i].hue);
                QVERIFY2(std::min(hueDistance, 360 - hueDistance) <= 2, qPrintable(QString::number(colour.hsvHue())));
            }
        }
    }
    // FaceNorth is checked on its own: its hue is checked, but its channels are not matched
    // against the five.
    const QColor north = QColor::fromRgb(imageOf(Picture::FaceNorth).pixel(2, 37));
    QVERIFY(std::abs(north.hsvHue() - 205) <= 2);
}

void TestArt::barTextPlaces_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("capitalTop");
    for (const BarDesign &bar : barDesigns)
        QTest::addRow("bar %d", int(bar.picture)) << bar.picture << bar.textFirst << bar.textLast << bar.capitalTop;
}

void TestArt::barTextPlaces()
{
    QFETCH(Picture, picture);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, capitalTop);
    const QImage bar = imageOf(picture);
    const QRect text = barTextBox(bar, box(1, 1, 156, 49));
    // Left and right text edges may each be 2 px off.
    QVERIFY(std::abs(text.left() - first) <= 2);
    QVERIFY(std::abs(text.right() - last) <= 2);
    // Centred on the bar within 2 px each way.
    QVERIFY(std::abs(text.left() - (157 - text.right())) <= 4);

    // The first letter is a capital: 21 px tall.
    int capitalEnd = text.left();
    // Walks right while the next column holds text, so the capital is the first run of text
    // columns without a gap; e.g. text from 6 with ink through 20 and none in 21 gives capitalEnd
    // 20.
    while (barTextBox(bar, box(capitalEnd + 1, 1, capitalEnd + 1, 49)).isValid())
        ++capitalEnd;
    const QRect capital = barTextBox(bar, box(text.left(), 1, capitalEnd, 49));
    // A capital spans rows capitalTop to capitalTop + 20, 21 px tall, within 2 px on each edge.
    compareBoxes(capital, box(capital.left(), capitalTop, capital.right(), capitalTop + 20), 2);
    // Other text may reach 2 px below the capital's bottom row; GiveQuestion's Q tail may reach
    // row 42.
    QVERIFY2(text.bottom() <= (picture == Picture::GiveQuestion ? 42 : capitalTop + 22),
             qPrintable(QString::number(text.bottom())));
    if (picture == Picture::GiveQuestion)
        QVERIFY2(text.bottom() >= 38, qPrintable(QString::number(text.bottom()))); // tail of the Q
}

void TestArt::giveAnotherQuestionBar()
{
    // This bar is 260×36 and has its own colours, so it is checked apart from barDesigns.
    const QImage bar = imageOf(Picture::GiveAnotherQuestion);
    // Column 0 is one outline colour on every row.
    for (int y = 0; y < 36; ++y)
        QCOMPARE(hex(bar.pixel(0, y)), hex(0x59A9E6));
    const QList<QPair<int, QRgb>> rows = {{0, 0x8CC5EE}, {1, 0xC2E3FA}, {16, 0x5BB7FA}, {17, 0x469DD8},
                                          {18, 0x4094D0}, {34, 0x3C92CF}, {35, 0x5AA1D5}};
    for (const auto &[row, colour] : rows) {
        // Columns 1 and 256 carry the same colour on each sampled row.
        QCOMPARE(hex(bar.pixel(1, row)), hex(colour));
        QCOMPARE(hex(bar.pixel(256, row)), hex(colour));
    }
    QCOMPARE(hex(bar.pixel(259, 0)), hex(0x51A4E4));
    QCOMPARE(hex(bar.pixel(259, 16)), hex(0x58A6E2));
    // From row 18 down, the last column repeats column 1.
    for (int y = 18; y < 36; ++y)
        QCOMPARE(hex(bar.pixel(259, y)), hex(bar.pixel(1, y)));

    // White letters edged in navy, caps rows 8 to 27 with their outline, columns 4 to 255.
    const QRect ink = boxWhere(box(1, 1, 256, 35), [&](int x, int y) {
        // Ink is any pixel 64 or more from its row's colour at column 1, which takes in the white
        // letters and their dark edging.
        return channelDistance(bar.pixel(x, y), bar.pixel(1, y)) >= 64;
    });
    // The bottom is taken from the ink itself, so only the other three edges are held to the caps;
    // the line after it bounds the bottom.
    compareBoxes(ink, box(4, 8, 255, ink.bottom()), 2);
    QVERIFY(ink.bottom() >= 30 && ink.bottom() <= 34); // the Q's tail
    int darkest = 255 * 3;
    for (int y = 1; y < 35; ++y) {
        for (int x = 1; x < 257; ++x) {
            const QRgb p = bar.pixel(x, y);
            darkest = std::min(darkest, qRed(p) + qGreen(p) + qBlue(p));
        }
    }
    // The darkest channel sum must be at most 1 + 128 + 40 = 169, showing the dark edging is
    // present.
    QVERIFY2(darkest <= 0x01 + 0x80 + 40, qPrintable(QString::number(darkest)));
    // Column-1 reference as in the glossy bars: white text must be found.
    QVERIFY(barTextBox(bar, box(1, 1, 258, 35)).isValid());
}

void TestArt::questionBackgroundSamples_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("top left") << QPoint(0, 0) << QRgb(0x0082BE);
    QTest::newRow("top right") << QPoint(479, 0) << QRgb(0x9ACDE5);
    QTest::newRow("bottom left") << QPoint(0, 359) << QRgb(0x2694C7);
    QTest::newRow("bottom right") << QPoint(479, 359) << QRgb(0xFFFFFF);
    QTest::newRow("shown top right") << QPoint(473, 0) << QRgb(0x96CCE4);
    QTest::newRow("shown bottom right") << QPoint(473, 201) << QRgb(0xFBFEFE);
    QTest::newRow("quarter of the ramp") << QPoint(336, 0) << QRgb(0x369CCB);
    QTest::newRow("half of the ramp") << QPoint(443, 0) << QRgb(0x80C0DE);
    QTest::newRow("three quarters of the ramp") << QPoint(479, 82) << QRgb(0xCBE5F2);
    // All but the last are edge points; tolerance is 2 per channel.
    QTest::newRow("deep blue before the ramp") << QPoint(100, 100) << QRgb(0x0081BE);
}

void TestArt::questionBackgroundSamples()
{
    QFETCH(QPoint, point);
    QFETCH(QRgb, colour);
    const QRgb actual = imageOf(Picture::QuestionBackground).pixel(point);
    QVERIFY2(channelDistance(actual, colour) <= 2, qPrintable(hex(actual) + QStringLiteral(" expected ") + hex(colour)));
}

void TestArt::questionBackgroundRampEdges()
{
    const QImage image = imageOf(Picture::QuestionBackground);
    // The top-left pixel is the deep blue the ramp starts from.
    const QRgb deep = image.pixel(0, 0);
    const QRgb white = qRgb(255, 255, 255);
    int top = 0;
    // First column in row 0 that leaves the deep blue.
    while (image.pixel(top, 0) == deep)
        ++top;
    int left = 0;
    // First row in column 0 that leaves the deep blue.
    while (image.pixel(0, left) == deep)
        ++left;
    int right = 0;
    // First row in the right column that reaches pure white.
    while (image.pixel(479, right) != white)
        ++right;
    int bottom = 0;
    // First column in the bottom row that reaches pure white.
    while (image.pixel(bottom, 359) != white)
        ++bottom;
    QVERIFY2(std::abs(top - 233) <= 1, qPrintable(QString::number(top)));
    // The left edge gets 2 px of slack, the other three 1 px.
    QVERIFY2(std::abs(left - 269) <= 2, qPrintable(QString::number(left)));
    QVERIFY2(std::abs(right - 206) <= 1, qPrintable(QString::number(right)));
    QVERIFY2(std::abs(bottom - 346) <= 1, qPrintable(QString::number(bottom)));
}

void TestArt::iconFileHasOne8BitEntryWithMask()
{
    const IconFile icon = iconFile();
    // 2238 bytes: 22 directory bytes, a 40-byte bitmap header, 256 palette entries, 32×32 pixel
    // bytes and a 32-row mask of 4 bytes each.
    QCOMPARE(icon.bytes.size(), 22 + 40 + 4 * 256 + 32 * 32 + 32 * 4);
    // Directory header: reserved 0, type, entry count.
    QCOMPARE(icon.word(0), quint16(0));
    QCOMPARE(icon.word(2), quint16(1)); // an icon, not a cursor
    QCOMPARE(icon.word(4), quint16(1)); // one entry
    // Directory entry: width and height in pixels, then bits per pixel at 12 and image size at 14.
    QCOMPARE(icon.byte(6), uchar(32));
    QCOMPARE(icon.byte(7), uchar(32));
    QCOMPARE(icon.word(12), quint16(8));
    // The image is everything after the 22 directory bytes.
    QCOMPARE(icon.dword(14), quint32(icon.bytes.size() - 22));
    QCOMPARE(icon.bitmap, 22);
    // Bitmap header at 22: size 40, width 32, then height at 30.
    QCOMPARE(icon.dword(22), quint32(40));
    QCOMPARE(icon.dword(26), quint32(32));
    QCOMPARE(icon.dword(30), quint32(64)); // colour plane and mask
    // Offset 36 is the header's bits per pixel, 38 its compression field.
    QCOMPARE(icon.word(36), quint16(8));
    QCOMPARE(icon.dword(38), quint32(0));
    // Palette entry 0 is black, the index every transparent pixel must use.
    QCOMPARE(icon.paletteEntry(0), qRgb(0, 0, 0));
}

void TestArt::iconTransparencyAndGreenRows()
{
    const IconFile icon = iconFile();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The transparent border is row 0, column 0 and rows 30 and 31.
            const bool transparent = y == 0 || x == 0 || y >= 30;
            QCOMPARE(icon.transparent(x, y), transparent);
            if (transparent)
                QCOMPARE(icon.index(x, y), 0);
        }
    }
    // Column 31 is the row's plain green: light at row 1, darker at row 29.
    QCOMPARE(hex(icon.colour(31, 1)), hex(0x80FF80));
    QCOMPARE(hex(icon.colour(31, 29)), hex(0x00C000));
    for (int y = 1; y <= 29; ++y) {
        const QRgb row = icon.colour(31, y);
        // Green must fall strictly from each row to the next.
        if (y > 1)
            QVERIFY(qGreen(row) < qGreen(icon.colour(31, y - 1)));
        // Red equals blue, so each row's colour has no tint but green.
        QCOMPARE(qRed(row), qBlue(row));
        for (int x = 1; x < 32; ++x) {
            const QRgb pixel = icon.colour(x, y);
            // Either the row's green or blended toward the letters' white.
            QVERIFY(pixel == row || (qRed(pixel) > qRed(row) && qGreen(pixel) >= qGreen(row)));
        }
    }
}

void TestArt::iconLetters_data()
{
    QTest::addColumn<QRect>("letter");
    // Letter boxes in icon pixels, each edge checked within 1 px.
    QTest::newRow("N") << box(11, 2, 19, 10);
    QTest::newRow("W") << box(1, 12, 10, 20);
    QTest::newRow("E") << box(24, 12, 29, 20);
    QTest::newRow("S") << box(12, 21, 18, 29);
}

void TestArt::iconLetters()
{
    QFETCH(QRect, letter);
    const IconFile icon = iconFile();
    // One pixel of margin, clipped to the opaque area (columns 1 to 31, rows 1 to 29).
    const QRect region = letter.adjusted(-1, -1, 1, 1) & box(1, 1, 31, 29);
    const QRect ink = boxWhere(region, [&](int x, int y) {
        const int rowRed = qRed(icon.colour(31, y));
        // Ink when red has gone at least half way from the row's red at column 31 toward 248; e.g.
        // row red 128 and pixel red 188 give (188 - 128) / (248 - 128) = 0.5.
        return double(qRed(icon.colour(x, y)) - rowRed) / (qRed(iconLetterWhite) - rowRed) >= 0.5;
    });
    compareBoxes(ink, letter, 1);
}

void TestArt::programIconIsTheIconFileImage()
{
    const IconFile icon = iconFile();
    // Converted to ARGB32 so the mask's transparency shows as alpha.
    const QImage image = art::programIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Masked pixels must be fully transparent; every other pixel must match the ICO
            // palette colour exactly.
            if (icon.transparent(x, y))
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
            else
                QCOMPARE(hex(image.pixel(x, y)), hex(icon.colour(x, y)));
        }
    }
    // The same cacheKey on two calls means both calls return the same shared icon.
    QCOMPARE(art::programIcon().cacheKey(), art::programIcon().cacheKey());
}

// Creates the application object QtTest needs and runs every TestArt slot.
QTEST_MAIN(TestArt)
#include "tst_art.moc"

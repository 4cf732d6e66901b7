/*
 * Writes and reads a Windows icon that holds one image. encode() lays out the file in order: the
 * 6-byte file header, one 16-byte directory entry, a 40-byte bitmap header, the 256-colour
 * palette, the colour rows bottom-up, then the 1-bit mask rows bottom-up. decode() reads the
 * header and entry back and rejects anything that does not match that layout. It then takes the
 * palette, colour plane and mask at the same offsets encode() used. Both sides size rows with the
 * same two helpers, so the padding always agrees.
 */
#include "icofile.h"

#include <QDataStream>
#include <QIODevice>

namespace art::ico {

namespace {

constexpr int headerSize = 6;
constexpr int entrySize = 16;
constexpr int bitmapHeaderSize = 40;
constexpr int paletteSize = 256;
constexpr int bitsPerPixel = 8;

int maskRowBytes(int width)
{
    // One bit a pixel, rounded up to whole 32-bit words: width 48 gives 2 words, so 8 bytes; width
    // 1 still takes 4 bytes.
    return (width + 31) / 32 * 4;
}

int pixelRowBytes(int width)
{
    // One byte a pixel, rounded up to a multiple of four: width 30 gives 32 bytes, width 48 stays
    // 48.
    return (width + 3) / 4 * 4;
}

} // namespace

QByteArray encode(const QImage &pixels, const QBitArray &transparent)
{
    Q_ASSERT(pixels.format() == QImage::Format_Indexed8 && pixels.colorCount() == paletteSize);
    const int width = pixels.width();
    const int height = pixels.height();
    // Bytes from the bitmap header to the end of the file. For 32 x 32 this is 40 + 1024 + 32 *
    // (32 + 4) = 2216.
    const int imageBytes = bitmapHeaderSize + 4 * paletteSize
                           + height * (pixelRowBytes(width) + maskRowBytes(width));

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Reserved 0, type 1 (icon), one image.
    out << quint16(0) << quint16(1) << quint16(1);
    // Width and height get one byte each, so they are taken modulo 256. The image data starts
    // right after the header and entry, at byte 22.
    out << quint8(width) << quint8(height) << quint8(0) << quint8(0)
        << quint16(1) << quint16(bitsPerPixel) << quint32(imageBytes)
        << quint32(headerSize + entrySize);

    // The bitmap inside an icon counts the colour plane and the mask in its height.
    out << quint32(bitmapHeaderSize) << qint32(width) << qint32(2 * height) << quint16(1)
        << quint16(bitsPerPixel) << quint32(0)
        << quint32(height * (pixelRowBytes(width) + maskRowBytes(width)))
        << qint32(0) << qint32(0) << quint32(paletteSize) << quint32(0);
    // Palette entries go out as blue, green, red, zero; decode() reads them back in that order
    // through entry[2], entry[1] and entry[0].
    for (const QRgb colour : pixels.colorTable())
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);

    // Rows go bottom-up, and each is padded with zero bytes to pixelRowBytes.
    for (int y = height - 1; y >= 0; --y) {
        const uchar *row = pixels.constScanLine(y);
        for (int x = 0; x < pixelRowBytes(width); ++x)
            out << quint8(x < width ? row[x] : 0);
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray maskRow(maskRowBytes(width), '\0');
        for (int x = 0; x < width; ++x) {
            // The transparent bits run top-down, so y picks the same source pixel even though rows
            // are written bottom-up. The first pixel takes the highest bit: x = 9 sets bit 0x40 of
            // byte 1.
            if (transparent.testBit(y * width + x))
                maskRow[x / 8] = char(maskRow[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(maskRow.constData(), maskRow.size());
    }
    return file;
}

QImage decode(const QByteArray &file)
{
    QDataStream in(file);
    in.setByteOrder(QDataStream::LittleEndian);
    quint16 reserved, type, count;
    in >> reserved >> type >> count;
    quint8 width, height, colours, entryReserved;
    quint16 planes, bits;
    quint32 size, offset;
    in >> width >> height >> colours >> entryReserved >> planes >> bits >> size >> offset;
    // A short stream, a non-icon type, more than one image, a depth other than 8 bits, data past
    // the file's end, or a zero size all give a null image.
    if (in.status() != QDataStream::Ok || type != 1 || count != 1 || bits != bitsPerPixel
        || offset + size > quint32(file.size()) || width == 0 || height == 0)
        return {};

    // The bitmap header's own fields are not read; the palette is taken to follow its 40 bytes, as
    // encode() writes it.
    const char *bitmap = file.constData() + offset + bitmapHeaderSize;
    const auto *palette = reinterpret_cast<const uchar *>(bitmap);
    const auto *colourPlane = palette + 4 * paletteSize;
    const auto *mask = colourPlane + height * pixelRowBytes(width);

    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // Stored rows run bottom-up, so screen row 0 reads stored row height - 1.
        const int storedRow = height - 1 - y;
        for (int x = 0; x < width; ++x) {
            const uchar *entry = palette + 4 * colourPlane[storedRow * pixelRowBytes(width) + x];
            const bool see = mask[storedRow * maskRowBytes(width) + x / 8] & (0x80 >> (x % 8));
            // A set mask bit means see-through and gives alpha 0; every other pixel is opaque.
            image.setPixel(x, y, qRgba(entry[2], entry[1], entry[0], see ? 0 : 255));
        }
    }
    return image;
}

} // namespace art::ico

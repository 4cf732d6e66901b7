#pragma once

#include <QBitArray>
#include <QByteArray>
#include <QImage>

// The program icon as a Windows icon file: one entry, 8 bits a pixel with a 256-colour
// palette, and a 1-bit transparency mask.
namespace art::ico {

// pixels: Format_Indexed8 with a colour table of 256 entries; transparent: one bit a pixel,
// row by row from the top, set where the icon is see-through.
QByteArray encode(const QImage &pixels, const QBitArray &transparent);

// The one entry of an icon file written by encode(), as ARGB32 with the mask in its alpha;
// a null image for anything else.
QImage decode(const QByteArray &file);

} // namespace art::ico

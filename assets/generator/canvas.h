#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QString>

// Pixel helpers shared by the pictures.
namespace artgen {

struct NamedPicture {
    QString fileName;
    QImage image;
};

QRgb mix(QRgb from, QRgb to, double share);

// A 24-bit picture of the given size, every pixel opaque.
QImage newPicture(int width, int height);

// Blends colour into picture where coverage (its alpha channel) says, coverage's (0, 0) at `at`.
void paintCoverage(QImage &picture, const QImage &coverage, QPoint at, QRgb colour);

// Copies the top-left quarter onto the other three, mirrored about the centre lines.
void mirrorTopLeftQuarter(QImage &picture);

} // namespace artgen

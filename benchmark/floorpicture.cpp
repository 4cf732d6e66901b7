// Writes the floor program's picture: 488 x 368 pixels, 24 bits, BMP.

#include <QImage>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    QImage image(488, 368, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / image.width(), y * 255 / image.height(), 128));
    }
    return image.save(QString::fromLocal8Bit(argv[1]), "BMP") ? 0 : 1;
}

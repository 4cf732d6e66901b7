#include "art.h"

#include <QColor>

namespace art {

namespace {

QSize sizeOf(Picture picture)
{
    switch (picture) {
    case Picture::North:
    case Picture::East:
    case Picture::South:
    case Picture::West:
        return {488, 368};
    case Picture::GiveAnotherQuestion:
        return {260, 36};
    case Picture::QuestionBackground:
        return {480, 360};
    default:
        return {158, 51};
    }
}

// PLACEHOLDER: plain grey stand-ins of the right size until the artwork is drawn.
QPixmap PLACEHOLDER_picture(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::darkGray);
    return pixmap;
}

} // namespace

QPixmap pixmap(Picture picture)
{
    return PLACEHOLDER_picture(sizeOf(picture));
}

QIcon programIcon()
{
    return QIcon(PLACEHOLDER_picture({32, 32}));
}

} // namespace art

#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, built into the binary.
namespace art {

enum class Picture {
    North,
    East,
    South,
    West,
    FaceNorth,
    FaceEast,
    FaceSouth,
    FaceWest,
    GiveQuestion,
    Exit,
    GiveAnotherQuestion,
    QuestionBackground,
};

QPixmap pixmap(Picture picture);
QIcon programIcon();

} // namespace art

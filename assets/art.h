#pragma once

#include <QByteArray>
#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn when the program is built and compiled into it.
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

// The same shared pixmap on every call for the same picture.
QPixmap pixmap(Picture picture);

// The program icon, one image for every window.
QIcon programIcon();

// The program icon as the bytes of its icon file.
QByteArray iconFile();

} // namespace art

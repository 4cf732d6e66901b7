#pragma once

#include <QByteArray>

namespace artgen {

// The program icon as an icon file: a green square with the letters N, E, S and W.
QByteArray programIconFile();

} // namespace artgen

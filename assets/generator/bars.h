#pragma once

#include "canvas.h"

#include <vector>

namespace artgen {

// The six glossy button bars of the main window.
std::vector<NamedPicture> glossyBars();

// The wider, lower blue bar of the question window.
NamedPicture giveAnotherQuestionBar();

} // namespace artgen

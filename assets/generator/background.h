#pragma once

#include "canvas.h"

#include <vector>

namespace artgen {

// The question window's background: deep blue paling diagonally to white.
NamedPicture questionBackground();

} // namespace artgen

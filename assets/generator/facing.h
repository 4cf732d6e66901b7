#pragma once

#include "canvas.h"

#include <vector>

namespace artgen {

// The four pictures of the figure on its star, one for each facing.
std::vector<NamedPicture> facingPictures();

} // namespace artgen

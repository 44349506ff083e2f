#pragma once

#include <string>

#include "engine/math/vector.h"

namespace tessera {

/// From "1280x720". Raises an error for any other text, or a size that cannot be drawn.
Int2 ParseScreenSize(const std::string& text);

}  // namespace tessera

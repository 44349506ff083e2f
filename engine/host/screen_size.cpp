/*
 * Reads a width and a height with one scan, then checks their range.
 */
#include "engine/host/screen_size.h"

#include <cstdio>

#include "engine/base/error.h"

namespace tessera {

Int2 ParseScreenSize(const std::string& text) {
    constexpr int kLongestSide = 8192;
    Int2 size;
    char extra = 0;
    // The last field catches leftovers: "1280x720p" fills three, not two, and is refused.
    const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2;
    if (!read || size != glm::clamp(size, 1, kLongestSide)) {
        throw Error("\"{}\" is not a size such as 1280x720, with sides of at most {}", text, kLongestSide);
    }
    return size;
}

}  // namespace tessera

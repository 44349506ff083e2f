/*
 * Parses hex colour text into one 32-bit word and splits that into channels from 0 to 1.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cstdint>

namespace tessera {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Appends an opaque alpha, 0xff8000 becoming 0xff8000ff, so that both lengths share the shifts
    // below.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace tessera

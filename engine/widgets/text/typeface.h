#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector.h"

namespace tessera {

/// Which picture of a letter is wanted.
struct GlyphRequest {
    static constexpr int kPhases = 4;

    char32_t letter;
    bool bold;
    int pixelSize;
    /// How far right of a whole pixel the letter starts, in steps of 1 / `kPhases`.
    int phase;
    /// Pixels by which it is thickened all round, for an outline.
    int spread;

    auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphBitmap {
    Int2 size;
    /// From the pen to the top left corner, +y up.
    Int2 bearing;
    /// One byte to a pixel, top row first.
    std::vector<std::uint8_t> coverage;
};

/// The game's one typeface, in its two weights. Lengths are fractions of the font size, and the same at every size.
class Typeface {
public:
    static constexpr float kCapitalHeight = 0.65f;

    /// Raises an error when the font files cannot be read.
    Typeface();
    ~Typeface();

    float Advance(char32_t letter, bool bold);
    float Kerning(char32_t left, char32_t right, bool bold) const;
    GlyphBitmap Render(const GlyphRequest& request);

private:
    struct Faces;

    std::unique_ptr<Faces> faces_;
};

}  // namespace tessera

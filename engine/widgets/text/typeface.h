#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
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
    /// Which of the `Typefaces`.
    int face;

    auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphBitmap {
    Int2 size;
    /// From the pen to the top left corner, +y up.
    Int2 bearing;
    /// One byte to a pixel, top row first.
    std::vector<std::uint8_t> coverage;
};

/// A typeface in its two weights. Lengths are fractions of the font size, and the same at every size.
class Typeface {
public:
    static constexpr float kCapitalHeight = 0.65f;

    /// Raises an error when the font files cannot be read.
    Typeface(const std::string& regular, const std::string& bold);
    ~Typeface();

    /// Whether the font draws that letter itself, rather than its box for a missing one.
    bool Has(char32_t letter, bool bold) const;
    float Advance(char32_t letter, bool bold);
    float Kerning(char32_t left, char32_t right, bool bold) const;
    GlyphBitmap Render(const GlyphRequest& request);

private:
    struct Faces;

    std::unique_ptr<Faces> faces_;
};

/// The typefaces that a text may name, each opened when it is first wanted. The first is the game's own: it serves a
/// text that names none, and one that names a typeface that the game does not have.
class Typefaces {
public:
    static constexpr int kOwn = 0;

    /// Warns once of each name that it does not know.
    int Find(const std::string& name);
    Typeface& operator[](int face);

private:
    std::map<int, std::unique_ptr<Typeface>> opened_;
    std::map<std::string, int, std::less<>> found_;
};

}  // namespace tessera

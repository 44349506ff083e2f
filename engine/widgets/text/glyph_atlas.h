#pragma once

#include <map>

#include "engine/assets/texture.h"
#include "engine/widgets/text/typeface.h"

namespace tessera {

/// The pictures of the letters drawn so far, packed in rows on a few pages. When the last page is full it starts again
/// with new ones, so shapes that hold an old page stay right.
class GlyphAtlas {
public:
    static constexpr int kPageSide = 512;
    static constexpr int kMostPages = 8;
    /// Larger letters are scaled up from this size.
    static constexpr int kLargestSize = 160;
    static constexpr int kLargestSpread = 16;

    struct Glyph {
        /// Empty for a letter that leaves no ink.
        Shared<Texture> page;
        Rect uv;
        /// In pixels from the pen, +y up.
        Rect area;
    };

    /// Valid until the next call.
    const Glyph& Find(const GlyphRequest& request);

private:
    Glyph Pack(const GlyphBitmap& bitmap);
    Int2 Reserve(Int2 size);

    std::map<GlyphRequest, Glyph> glyphs_;
    Shared<Texture> page_;
    int pages_ = 0;
    Int2 cursor_;
    int rowHeight_ = 0;
};

}  // namespace tessera

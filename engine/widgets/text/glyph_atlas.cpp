/*
 * Keeps one picture per glyph request, packed into shared texture pages in rows. A request that is
 * not in the map is rendered, given a place by the cursor, copied in and remembered, even when it
 * leaves no ink.
 */
#include "engine/widgets/text/glyph_atlas.h"

#include "engine/base/per_run.h"

namespace tessera {
namespace {

/// Clear pixels on each side of a letter, so that filtering reads nothing of its neighbours.
constexpr int kRim = 1;

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(const GlyphRequest& request) {
    if (const auto known = glyphs_.find(request); known != glyphs_.end()) return known->second;
    // Packed before the map is touched, because packing may empty the whole atlas, the map
    // included.
    Glyph glyph = Pack(PerRun<Typefaces>()[request.face].Render(request));
    return glyphs_[request] = std::move(glyph);
}

GlyphAtlas::Glyph GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty()) return {};
    const Int2 size = bitmap.size + 2 * kRim;
    const Int2 corner = Reserve(size);
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            const float ink = bitmap.coverage[y * bitmap.size.x + x] / 255.0f;
            page_->SetPixel(corner.x + kRim + x, corner.y + kRim + y, kWhite.WithAlpha(ink));
        }
    }
    // With a bearing of 10 and a bitmap 12 high, size.y is 14 and the area starts at 10 + 1 - 14 =
    // -3: two pixels below the baseline and one of rim.
    const Vec2 low(bitmap.bearing.x - kRim, bitmap.bearing.y + kRim - size.y);
    const Vec2 side(kPageSide);
    return {page_, Rect::Between(Vec2(corner) / side, Vec2(corner + size) / side),
            Rect::Between(low, low + Vec2(size))};
}

Int2 GlyphAtlas::Reserve(Int2 size) {
    // At x = 500 a letter 20 wide would end at 520, past 512, so it starts a new row below the
    // tallest letter of this one.
    if (cursor_.x + size.x > kPageSide) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
    if (!page_ || cursor_.y + size.y > kPageSide) {
        if (pages_ == kMostPages) *this = {};
        page_ = Texture::Create(kPageSide, kPageSide, kWhite.WithAlpha(0));
        page_->SetSmooth(true);
        ++pages_;
        cursor_ = {};
        rowHeight_ = 0;
    }
    rowHeight_ = std::max(rowHeight_, size.y);
    return std::exchange(cursor_, cursor_ + Int2(size.x, 0));
}

}  // namespace tessera

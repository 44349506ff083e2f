#include "engine/assets/detail/skin_atlas.h"

#include <bit>

#include <stb/stb_rect_pack.h>

#include "engine/math/random.h"

namespace tessera::detail {
namespace {

/// The least size of a skin. Every skin is a power of two on each side: the software driver builds a shader anew for
/// each kind of texture size, and the renderer's warm-up makes them for that kind only.
constexpr Int2 kSkinUnit{64, 32};
/// Each patch's rim is repeated around it, so that no neighbour shows at a seam.
constexpr int kMargin = 1;

int PowerOfTwoAtLeast(int value, int least) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(value, least))));
}

}  // namespace

SkinAtlas::SkinAtlas(const std::vector<Facet>& facets) {
    for (const Facet& facet : facets) {
        if (corners_.emplace(facet.patch.get(), Int2()).second) patches_.push_back(facet.patch.get());
    }
    const Int2 size = Arrange();
    texture_ = Texture::Create(size.x, size.y);
    CopyPatches();
    FillGaps();
}

Vec2 SkinAtlas::Locate(const Texture& patch, Vec2 uv) const {
    return (Vec2(corners_.at(&patch)) + uv * Vec2(patch.size())) / Vec2(texture_->size());
}

Int2 SkinAtlas::Arrange() {
    std::vector<stbrp_rect> places(patches_.size());
    float area = 0;
    int widest = 0;
    for (int i = 0; i < Size(places); ++i) {
        places[i].w = patches_[i]->width() + 2 * kMargin;
        places[i].h = patches_[i]->height() + 2 * kMargin;
        area += static_cast<float>(places[i].w) * places[i].h;
        widest = std::max<int>(widest, places[i].w);
    }

    const int width = PowerOfTwoAtLeast(std::max(widest, CeilToInt(std::sqrt(area))), kSkinUnit.x);
    std::vector<stbrp_node> nodes(width);
    stbrp_context packer;
    stbrp_init_target(&packer, width, Texture::kLargestSide, nodes.data(), Size(nodes));
    if (!stbrp_pack_rects(&packer, places.data(), Size(places))) throw Error("the skin is too large; lower the detail");

    int height = 0;
    for (int i = 0; i < Size(places); ++i) {
        corners_[patches_[i]] = Int2(places[i].x, places[i].y) + kMargin;
        height = std::max(height, places[i].y + places[i].h);
    }
    return {width, PowerOfTwoAtLeast(height, kSkinUnit.y)};
}

void SkinAtlas::CopyPatches() {
    for (const Texture* patch : patches_) {
        const Int2 corner = corners_.at(patch);
        for (int y = -kMargin; y < patch->height() + kMargin; ++y) {
            for (int x = -kMargin; x < patch->width() + kMargin; ++x) {
                texture_->SetPixel(corner.x + x, corner.y + y, patch->Pixel(x, y).WithAlpha(1));
            }
        }
    }
}

void SkinAtlas::FillGaps() {
    // Pixel by pixel through the bytes: a skin has tens of thousands of them, and every model is skinned at the start.
    constexpr size_t kChannels = 4;
    std::vector<std::uint8_t> bytes(texture_->bytes().begin(), texture_->bytes().end());
    std::vector<size_t> painted, gaps;
    for (size_t pixel = 0; pixel < bytes.size(); pixel += kChannels) {
        (bytes[pixel + 3] > 0 ? painted : gaps).push_back(pixel);
    }
    if (painted.empty()) return;
    Rng rng;
    for (const size_t gap : gaps) {
        const size_t from = painted[rng.Range(0, Size(painted))];
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(from), kChannels,
                    bytes.begin() + static_cast<std::ptrdiff_t>(gap));
    }
    texture_->SetBytes(texture_->size(), std::move(bytes));
}

}  // namespace tessera::detail

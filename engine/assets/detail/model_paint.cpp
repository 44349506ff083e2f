#include "engine/assets/detail/model_box.h"
#include "engine/assets/detail/patterns.h"

namespace tessera::detail {
namespace {

/// The size of camouflage, in model pixels.
constexpr float kBlotSize = 2;
/// How far below the surface a face takes its colour from, in model pixels.
constexpr float kSkinDepth = 0.001f;
/// Upright edges are shaded less than the ones that catch or lose the light from above.
constexpr float kSideEdgeShare = 0.5f;

Int2 PatchSize(const BoxVolume& solid, const BoxFace& face, const Shared<Texture>& picture, float detail) {
    const auto pixelsAlong = [&](Vec3 direction) {
        return std::max(1, RoundToInt(std::abs(Dot(solid.bounds.size(), direction)) * detail));
    };
    const Int2 size{pixelsAlong(face.right), pixelsAlong(face.down)};
    // A whole multiple of the picture, so that its pixels come out equally large.
    return picture ? picture->size() * glm::max((size + picture->size() / 2) / picture->size(), 1) : size;
}

/// From -1 on an edge in shadow to 1 on one that catches the light. `right` and `down` lead to the next skin pixels.
float EdgeLight(const BoxVolume& solid, const BoxFace& face, Vec3 point, Vec3 right, Vec3 down) {
    const auto ends = [&](Vec3 step) -> float {
        if (solid.length && Dot(step, *solid.length) == 0) return 0;
        return solid.materialAt(point + step) != solid.materialAt(point);
    };
    const float beside = ends(right) + ends(-right);
    if (!face.upright()) return std::min(beside + ends(down) + ends(-down), 1.0f) * kSideEdgeShare;
    const float light = ends(-down) - ends(down);
    return light != 0 ? light : -std::min(beside, 1.0f) * kSideEdgeShare;
}

}  // namespace

Shared<Texture> PaintFace(const BoxVolume& solid, const BoxFace& face, const Shared<Texture>& picture,
                          const ModelStyle& style, std::uint64_t seed) {
    const Int2 size = PatchSize(solid, face, picture, style.detail);
    const Shared<Texture> patch = Texture::Create(size.x, size.y);
    const Pattern blots{size, Int2(std::max(1, RoundToInt(kBlotSize * style.detail))), ~seed};
    const Vec3 extent = solid.bounds.size();
    const Vec3 right = face.right * extent / static_cast<float>(size.x);
    const Vec3 down = face.down * extent / static_cast<float>(size.y);

    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 uv = (Vec2(x, y) + 0.5f) / Vec2(size);
            const Vec3 point = solid.bounds.center() + face.PointAt(uv) * extent - face.normal * kSkinDepth;
            const auto colors = solid.colors.find(solid.materialAt(point));
            Color color = colors == solid.colors.end() ? kBlack : PickColor(colors->second, blots.Cloud({x, y}));
            if (picture) {
                color = Over(picture->Pixel(x * picture->width() / size.x, y * picture->height() / size.y), color);
            }

            const float edge = solid.flatShaded ? 0 : EdgeLight(solid, face, point, right, down);
            const float grain = 2 * Speckle({x, y}, seed) - 1;
            patch->SetPixel(x, y, Shaded(color, 1 + edge * style.edges + grain * style.grain));
        }
    }
    return patch;
}

}  // namespace tessera::detail

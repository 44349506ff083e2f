/*
 * Projects a soft round blob straight down from each shadow's object. Paint works out size,
 * strength and reach from the settings and the distance to the eye, and drops what cannot be seen.
 * AddOnBlocks then cuts the blob along the block columns, GroundIn finds the height in each, and
 * AddPatch adds that piece to the flat painter, which Paint flushes at the end.
 */
#include "engine/render/painting/shadow_painter.h"

#include "engine/blocks/block_world.h"
#include "engine/render/blob_shadow.h"
#include "engine/scene/running_list.h"

namespace tessera::detail {
namespace {

constexpr int kBlobPixels = 32;
constexpr Color kShade{0.02f, 0.03f, 0.08f};
/// The ground is looked for from this far above the object, whose origin may be at its feet on a stair.
constexpr float kHeadroom = 0.55f;
// This bounds the columns searched for one blob, and the longest reach bounds how deep the search
// goes.
constexpr float kLargestRadius = 12;
constexpr float kLongestReach = 64;
constexpr float kFarthest = 70;

struct Blob {
    Vec3 center;
    float radius;
    float opacity;
    float reach;
    /// Off the ground, by more the farther away it is, to win the depth test.
    float lift;
};

/// The height of the highest block top in a column that is no higher than `top` and no lower than `bottom`.
std::optional<float> GroundIn(const BlockGrid& grid, int x, int z, float top, float bottom) {
    // The walk ends one cell below that of `bottom`, since a cube there has its top level with the
    // cell above: for a bottom of 3.0, the cube in cell 2 counts.
    for (int y = std::min(FloorToInt(top), grid.CeilingAt(x, z)); y >= FloorToInt(bottom) - 1; --y) {
        const BlockKind& kind = grid.KindAt({x, y, z});
        // This leans on the order of the shapes: those listed after the stair never carry a
        // shadow.
        if (kind.shape > BlockShape::Stair || !kind.isSolid()) continue;
        // Slabs and stairs count as half a block unless upside down: in cell 4 they give 4.5, or 5
        // when turned over.
        const bool half = kind.shape != BlockShape::Cube && !grid.At({x, y, z}).upsideDown;
        const float height = static_cast<float>(y) + (half ? 0.5f : 1.0f);
        // The first block that counts decides. If it rises above `top`, the column gets no shadow,
        // rather than one on a block hidden beneath it.
        return height <= top ? std::optional(height) : std::nullopt;
    }
    return std::nullopt;
}

Rect AreaOf(const Blob& blob) {
    return {blob.center.x - blob.radius, blob.center.z - blob.radius, blob.radius * 2, blob.radius * 2};
}

// Texture coordinates are measured across the whole blob, so that the pieces join into one circle.
// Opacity falls with the drop: 2 below the centre with a reach of 4 leaves half.
void AddPatch(FlatPainter& flats, const FlatStyle& style, const Blob& blob, Rect patch, float height,
              const Mat4& toWorld) {
    const Rect area = AreaOf(blob);
    const Color color = kShade.WithAlpha(blob.opacity * Clamp01(1 - (blob.center.y - height) / blob.reach));
    const auto corner = [&](Vec2 share) {
        const Vec2 at = patch.min() + share * patch.size();
        return FlatVertex{toWorld * Vec4(at.x, height + blob.lift, at.y, 1), (at - area.min()) / area.size(), color};
    };
    flats.AddQuad(style, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

// `blob` is a copy, as its centre is moved into the block world's own space, where cells are whole
// numbers. AddPatch turns the corners back.
void AddOnBlocks(FlatPainter& flats, const FlatStyle& style, Blob blob, const BlockWorld& placed) {
    blob.center = placed.transform().PointToLocal(blob.center);
    const Bounds touched = Bounds::Around(blob.center, Vec3(blob.radius, blob.reach, blob.radius) * 2.0f);
    if (!touched.Overlaps(placed.world->bounds())) return;

    const Rect area = AreaOf(blob);
    CellBox{CellAt(touched.min), CellAt(touched.max)}.ForEachColumn([&](int x, int z) {
        const auto ground = GroundIn(placed.world->grid(), x, z, blob.center.y + kHeadroom, touched.min.y);
        const Rect patch = area.Intersection(Rect::Between(Vec2(x, z), Vec2(x + 1, z + 1)));
        if (ground) AddPatch(flats, style, blob, patch, *ground, placed.transform().matrix());
    });
}

}  // namespace

ShadowPainter::ShadowPainter() : blob_(Texture::Create(kBlobPixels, kBlobPixels)) {
    blob_->SetSmooth(true);
    for (int y = 0; y < kBlobPixels; ++y) {
        for (int x = 0; x < kBlobPixels; ++x) {
            // The distance from the middle is 1 at the edge of the square. The blob has faded out
            // by 0.97, so no straight border shows.
            const float fromCenter = Length((Vec2(x, y) + 0.5f) * (2.0f / kBlobPixels) - 1.0f);
            blob_->SetPixel(x, y, kWhite.WithAlpha(SmoothStep(1, 0, InverseLerp(0.4f, 0.97f, fromCenter))));
        }
    }
}

void ShadowPainter::Paint(FlatPainter& flats, const View& view) const {
    const FlatStyle style{.texture = blob_};
    for (const Ref<BlobShadow>& shadow : RunningList<BlobShadow>::All()) {
        const Vec3 center = shadow->transform().position();
        const float distance = Distance(center, view.eye());
        // Opacity is full at 49 from the eye and gone at 70. The reach is kept above zero because
        // AddPatch divides by it. The lift grows with distance: 0.02 at 20 away.
        const Blob blob{center, std::min(shadow->radius * std::abs(shadow->transform().scale().x), kLargestRadius),
                        shadow->opacity * InverseLerp(kFarthest, kFarthest * 0.7f, distance),
                        Clamp(shadow->reach, kHeadroom, kLongestReach), 0.01f + distance * 0.0005f};
        if (blob.radius <= 0 || blob.opacity <= 0 || !view.Shows(shadow->object().layer())) continue;
        if (!view.Sees(Bounds::Around(center, Vec3(blob.radius, blob.reach, blob.radius) * 2.0f))) continue;

        // With no block world there is no ground to search, so the blob lies flat at the object's
        // own height.
        if (BlockWorld::All().empty()) AddPatch(flats, style, blob, AreaOf(blob), center.y, Mat4(1));
        for (const Ref<BlockWorld>& placed : BlockWorld::All()) {
            if (placed->world && placed->solid) AddOnBlocks(flats, style, blob, *placed);
        }
    }
    flats.Flush();
}

}  // namespace tessera::detail

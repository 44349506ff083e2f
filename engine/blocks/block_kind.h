#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/assets/asset.h"

namespace tessera {

class Texture;

enum class BlockShape { Cube, Slab, Stair, Fence, Post, Pillar, Pane, Plant, Decal, Liquid, Boxes, Empty };

/// How faces are drawn, in drawing order. `Cutout` drops clear pixels; `Translucent` blends and writes no depth.
enum class BlockPass { Opaque, Cutout, Translucent };

/// What a block looks like and is made of.
struct BlockKind {
    Shared<Texture> texture;
    Shared<Texture> top;     ///< By default `texture`.
    Shared<Texture> bottom;  ///< By default `top`.
    Color tint;
    std::string surface = "Stone";
    BlockShape shape = BlockShape::Cube;
    /// For the shape `Boxes`: each from x, y, z to x, y, z in sixteenths, as it stands when facing +z.
    std::vector<std::array<int, 6>> boxes;
    std::optional<BlockPass> pass;  ///< By default what suits the shape.
    std::optional<bool> solid;      ///< Likewise.
    /// Leaves: they cast shadows but let the sky's light through, and nothing is dropped onto them.
    bool foliage = false;
    float glow = 0;  ///< The strength of its light, up to 2.5.
    Color glowColor;

    static void Describe(Type<BlockKind>& type);

    BlockPass drawPass() const {
        if (pass) return *pass;
        if (shape == BlockShape::Liquid) return BlockPass::Translucent;
        return isThin() || shape == BlockShape::Pane ? BlockPass::Cutout : BlockPass::Opaque;
    }
    bool isSolid() const {
        return solid.value_or(!isThin() && shape != BlockShape::Liquid && shape != BlockShape::Empty);
    }
    bool isOpaqueCube() const { return shape == BlockShape::Cube && drawPass() == BlockPass::Opaque; }
    bool fillsCell() const { return (shape == BlockShape::Cube || shape == BlockShape::Empty) && isSolid(); }
    bool isGround() const { return (shape == BlockShape::Cube && !foliage) || shape == BlockShape::Liquid; }
    bool castsShadow() const { return shape <= BlockShape::Stair && (foliage || drawPass() == BlockPass::Opaque); }
    bool stopsLight() const { return castsShadow() && !foliage; }

private:
    bool isThin() const { return shape == BlockShape::Plant || shape == BlockShape::Decal; }
    void Check();
};

/// Kinds of block by name, for worlds to share.
class BlockPalette : public Asset {
public:
    static constexpr std::string_view kFolder = "palettes";
    static void Describe(Type<BlockPalette>& type);

    Named<BlockKind> blocks;
};

}  // namespace tessera

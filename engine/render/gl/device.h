#pragma once

#include <map>

#include "engine/render/gl/asset_cache.h"
#include "engine/render/gl/geometry.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/renderer.h"

namespace tessera::detail {

/// How triangles meet what is already in the picture.
struct DrawState {
    bool blends = false;
    bool testsDepth = true;
    bool writesDepth = true;
    bool writesColor = true;
    bool twoSided = false;
    /// The triangles are mirrored, so their other side is the front.
    bool mirrored = false;

    friend bool operator==(const DrawState&, const DrawState&) = default;
};

/// What all painters share of the GL context.
class Device {
public:
    Device();

    /// Frees the copies of assets that are gone, and starts counting anew.
    void BeginFrame();
    DrawCounts counts() const { return counts_; }

    /// Has the driver compile now what would otherwise stall the first shot of a fight.
    void WarmUp();

    Program& Use(ShaderVariant variant);
    void Set(const DrawState& state);
    /// An empty texture is white.
    void Bind(const Shared<Texture>& texture, Sampling sampling);
    GpuTexture& CopyOf(const Shared<Texture>& texture) { return textures_.For(texture); }

    void Clear(GLbitfield buffers, Color color = kBlack);
    /// The share of the depth buffer that a camera draws into, from 0 (nearest) to 1.
    void SetDepthWindow(float nearest, float farthest);
    /// A part of the window, from 0 to 1 within it.
    void SetDepthRange(float nearest, float farthest);
    void Draw(const Geometry& geometry, IndexRange range);

private:
    std::map<ShaderVariant, Program> programs_;
    AssetCache<Texture, GpuTexture> textures_;
    Shared<Texture> white_;
    std::optional<DrawState> state_;
    Vec2 depthWindow_{0, 1};
    DrawCounts counts_;
    int trianglesAtFlush_ = 0;
};

}  // namespace tessera::detail

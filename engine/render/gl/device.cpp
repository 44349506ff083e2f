#include "engine/render/gl/device.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/gl/target.h"

namespace tessera::detail {
namespace {

/// The software driver sorts triangles on our thread and fills them on its own threads, but only starts filling at a
/// flush. A frame flushes after the draw that takes it to the first of these counts, so that filling starts early, and
/// then after each further run of the second: with longer runs the filling threads wait between batches, and with
/// shorter ones each flush's own cost shows.
constexpr int kTrianglesBeforeFirstFlush = 2000;
constexpr int kTrianglesPerFlush = 4000;
/// A power of two on each side, as every model's skin is: the driver's shaders tell such textures from others.
constexpr int kSampleSide = 16;

/// The software driver takes and frees megabytes in every frame. If they go back to the system each time, page faults
/// treble the cost of a triangle.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 128 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 16 * kMegabyte);
#endif
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace

Device::Device() : white_(Texture::Create(1, 1, kWhite)) {
    KeepFreedMemory();
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Device::BeginFrame() {
    textures_.DropOrphans();
    counts_ = {};
    trianglesAtFlush_ = 0;
}

void Device::WarmUp() {
    // Drivers finish a shader only at its first draw, and for that draw's states and kind of texture.
    const Target target(Int2(1));
    const Shared<Texture> texture = Texture::Create(kSampleSide, kSampleSide);
    const TextureStack stack({texture});
    Geometry triangle;
    triangle.Fill(std::array<GpuVertex, 3>{}, std::array{0u, 1u, 2u});
    Bind(texture, Sampling::Surface);
    stack.Bind();

    const auto draw = [&](ShaderVariant variant, bool blends) {
        Use(variant);
        Set({.blends = blends, .writesDepth = !blends});
        Draw(triangle, triangle.all());
    };
    // Every lit shader that a level draws, near the eye and in the fog; a hit flashes a model in a pure hue. Spot
    // lamps, which no level has, and cut-out models are finished at their first draw.
    for (int lamps = 0; lamps <= kMaxLamps; ++lamps) {
        for (const bool fogged : {true, false}) {
            draw({.shader = Shader::Blocks, .cutout = true, .lamps = lamps, .fogged = fogged}, false);
            draw({.shader = Shader::Water, .lamps = lamps, .fogged = fogged}, true);
            draw({.shader = Shader::Solid, .lamps = lamps, .fogged = fogged, .pure = true}, false);
            for (const bool blends : {false, true}) {
                draw({.shader = Shader::Blocks, .lamps = lamps, .fogged = fogged}, blends);
                draw({.shader = Shader::Solid, .lamps = lamps, .fogged = fogged}, blends);
            }
        }
    }
}

Program& Device::Use(ShaderVariant variant) {
    auto found = programs_.find(variant);
    if (found == programs_.end()) found = programs_.emplace(variant, SourceOf(variant)).first;
    found->second.Use();
    return found->second;
}

void Device::Set(const DrawState& state) {
    if (state == state_) return;
    state_ = state;
    Switch(GL_BLEND, state.blends);
    Switch(GL_DEPTH_TEST, state.testsDepth);
    Switch(GL_CULL_FACE, !state.twoSided);
    glFrontFace(state.mirrored ? GL_CCW : GL_CW);
    glDepthMask(state.writesDepth);
    glColorMask(state.writesColor, state.writesColor, state.writesColor, state.writesColor);
}

void Device::Bind(const Shared<Texture>& texture, Sampling sampling) {
    const Shared<Texture>& shown = texture ? texture : white_;
    textures_.For(shown).Bind(*shown, sampling);
}

void Device::Clear(GLbitfield buffers, Color color) {
    if (buffers == 0) return;
    Set({});
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(buffers);
}

void Device::SetDepthWindow(float nearest, float farthest) {
    depthWindow_ = {nearest, farthest};
    SetDepthRange(0, 1);
}

void Device::SetDepthRange(float nearest, float farthest) {
    const float width = depthWindow_.y - depthWindow_.x;
    glDepthRangef(depthWindow_.x + nearest * width, depthWindow_.x + farthest * width);
}

void Device::Draw(const Geometry& geometry, IndexRange range) {
    if (range.count == 0) return;
    geometry.Draw(range);
    ++counts_.draws;
    counts_.triangles += range.count / 3;
    const bool flushed = trianglesAtFlush_ > 0;
    const int due = flushed ? kTrianglesPerFlush : kTrianglesBeforeFirstFlush;
    if (counts_.triangles - trianglesAtFlush_ >= due) {
        trianglesAtFlush_ = counts_.triangles;
        glFlush();
    }
}

}  // namespace tessera::detail

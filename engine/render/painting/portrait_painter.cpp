/*
 * Draws a texture's model at three times the texture's size and averages it down, which smooths
 * the edges. Prepare runs the steps in order: PaintEnlarged renders the turned model and reads the
 * picture back, Shrink folds 3 by 3 pixels into one, and the result replaces the texture's copy on
 * the device. Finished adds the grey or the halo while the picture is still large, so the halo is
 * smoothed too.
 */
#include "engine/render/painting/portrait_painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/model.h"
#include "engine/render/gl/target.h"

namespace tessera::detail {
namespace {

/// It is drawn this much larger and then shrunk, for smooth edges.
constexpr int kEnlargement = 3;
constexpr int kHaloWidth = 2 * kEnlargement;
constexpr Vec3 kLuminance{0.3f, 0.59f, 0.11f};

/// With alpha multiplied in.
struct Pixels {
    Int2 size;
    std::vector<std::uint8_t> bytes;

    // Clear outside the picture, so that the halo's search may step over the edge.
    Vec4 At(Int2 at) const {
        if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y) return {};
        const std::uint8_t* pixel = &bytes[(at.y * size.x + at.x) * 4];
        return Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
    }
};

// Looks in eight directions at the halo's width and at half of it. Straight steps are 6 and 3
// pixels; diagonal ones are 4 and 2 along both axes, about 5.7 and 2.8 long, which keeps the halo
// nearly round.
bool NearModel(const Pixels& pixels, Int2 at) {
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            const Int2 step = Int2(x, y) * (x != 0 && y != 0 ? kHaloWidth * 3 / 4 : kHaloWidth);
            if (pixels.At(at + step).a > 0 || pixels.At(at + step / 2).a > 0) return true;
        }
    }
    return false;
}

Vec4 Finished(const Portrait& portrait, const Pixels& pixels, Int2 at) {
    const Vec4 color = pixels.At(at);
    if (color.a > 0) return portrait.grey ? Vec4(Vec3(Dot(Vec3(color), kLuminance)), color.a) : color;
    return portrait.halo.a > 0 && NearModel(pixels, at) ? Vec4(portrait.halo.rgb(), 1) * portrait.halo.a : Vec4();
}

// The mean is taken with alpha multiplied in, so clear pixels thin an edge without darkening it.
std::vector<std::uint8_t> Shrink(const Portrait& portrait, const Pixels& enlarged) {
    constexpr int kSamples = kEnlargement * kEnlargement;
    const Int2 size = enlarged.size / kEnlargement;
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < size.x * size.y; ++i) {
        const Int2 corner = Int2(i % size.x, i / size.x) * kEnlargement;
        Vec4 mean;
        for (int sample = 0; sample < kSamples; ++sample) {
            mean += Finished(portrait, enlarged, corner + Int2(sample % kEnlargement, sample / kEnlargement));
        }
        mean /= kSamples;
        const glm::u8vec4 pixel = PackColor({mean.r, mean.g, mean.b, mean.a});
        bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
    }
    return bytes;
}

}  // namespace

void PortraitPainter::Prepare(const Shared<Texture>& texture) {
    // The model is checked first, so a texture that has none yet is not marked as done.
    if (!texture || !texture->portrait().model || std::exchange(painted_.For(texture).done, true)) return;
    const Pixels enlarged{texture->size() * kEnlargement, PaintEnlarged(texture->portrait(), texture->size())};
    device_.CopyOf(texture).Replace(*texture, Shrink(texture->portrait(), enlarged));
}

std::vector<std::uint8_t> PortraitPainter::PaintEnlarged(const Portrait& portrait, Int2 size) {
    const Quat turn = FromEuler(portrait.turn);
    DrawnSolid solid{
        portrait.model->mesh(), std::make_shared<Material>(), portrait.model->skin(), {glm::mat4_cast(turn)}};
    for (const MeshVertex& vertex : solid.mesh->vertices()) solid.bounds.Include(turn * vertex.position);

    const Vec3 extent = glm::max(solid.bounds.size(), 1e-3f);
    // The tighter axis sets the scale for both. A model 2 by 1 units on 64 by 64 pixels with a
    // margin of 4 gets 2 / 56 units per pixel, so `half` is about 1.14.
    const Vec2 unitsPerPixel = Vec2(extent) / glm::max(Vec2(size) - 2 * portrait.margin, 1.0f);
    const Vec2 half = Vec2(size) * (std::max(unitsPerPixel.x, unitsPerPixel.y) / 2);
    const Surroundings studio{.ambient = Vec3(portrait.brightness)};
    // The eye sits in the middle of the model, so the near plane must lie behind it. The model
    // fills half of this depth.
    const View view(solid.bounds.center(), {}, glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -extent.z, extent.z),
                    LayerMask::All(), studio);

    const Target target(size * kEnlargement);
    glViewport(0, 0, target.size().x, target.size().y);
    device_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, kTransparent);
    solids_.Paint(device_, view, solid);
    return target.Read();
}

}  // namespace tessera::detail

// Draws the desktop icon, a grass block seen from above a corner, from the game's own block textures.
// Usage: tessera-icon RESOURCES OUT.png [SIDE]

#include <fstream>

#include "engine/assets/texture.h"
#include "engine/base/paths.h"

namespace tessera {
namespace {

/// Samples taken each way in a pixel, so that the block's edges come out smooth while its texels stay crisp.
constexpr int kSamples = 4;

/// A face of the block on the picture: the point where its texture's top left corner lies, and the steps that one
/// whole texture width and height take across the picture.
struct Face {
    Shared<Texture> texture;
    Vec2 corner, across, down;
    float light = 1;

    /// The face's colour at a point of the picture, or nothing when the point lies off it.
    std::optional<Color> At(Vec2 point) const {
        const Vec2 offset = point - corner;
        const float determinant = across.x * down.y - across.y * down.x;
        const float u = (offset.x * down.y - offset.y * down.x) / determinant;
        const float v = (across.x * offset.y - across.y * offset.x) / determinant;
        if (u < 0 || u >= 1 || v < 0 || v >= 1) return std::nullopt;
        const Color texel = texture->Pixel(int(u * texture->width()), int(v * texture->height()));
        return Color{texel.r * light, texel.g * light, texel.b * light, texel.a};
    }
};

Shared<Texture> DrawBlock(int side) {
    // A block two units wide on the picture stands two high: half of it the top, which is half as tall as wide.
    const float half = side * 0.44f;
    const Vec2 top{side * 0.5f, side * 0.5f - half};
    const Vec2 right{half, half * 0.5f}, left{-half, half * 0.5f}, downward{0, half};
    const Shared<Texture> grassTop = Assets::Load<Texture>("blocks/grass_top");
    const Shared<Texture> grassSide = Assets::Load<Texture>("blocks/grass_side");
    // Lit from above and to the left, as the sun lights the world.
    const std::array<Face, 3> faces{
        Face{grassTop, top, right, left, 1.0f},
        Face{grassSide, top + left, right, downward, 0.8f},
        Face{grassSide, top + left + right, -left, downward, 0.62f},
    };

    Shared<Texture> icon = Texture::Create(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            Vec4 sum{0};
            for (int sample = 0; sample < kSamples * kSamples; ++sample) {
                const Vec2 point{x + (sample % kSamples + 0.5f) / kSamples, y + (sample / kSamples + 0.5f) / kSamples};
                for (const Face& face : faces) {
                    if (const auto color = face.At(point)) {
                        sum += Vec4(color->rgb() * color->a, color->a);
                        break;
                    }
                }
            }
            if (sum.a > 0)
                icon->SetPixel(x, y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (kSamples * kSamples)});
        }
    }
    return icon;
}

}  // namespace
}  // namespace tessera

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: tessera-icon RESOURCES OUT.png [SIDE]\n");
        return EXIT_FAILURE;
    }
    try {
        tessera::Paths::Set(argv[1], std::filesystem::temp_directory_path());
        const int side = argc > 3 ? std::stoi(argv[3]) : 256;
        const std::vector<std::uint8_t> png = tessera::DrawBlock(side)->EncodePng();
        std::ofstream out(argv[2], std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        if (!out) throw std::runtime_error(fmt::format("cannot write {}", argv[2]));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tessera-icon: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}

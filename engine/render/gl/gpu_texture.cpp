#include "engine/render/gl/gpu_texture.h"

#include "engine/base/error.h"
#include "engine/base/lists.h"
#include "engine/render/gl/geometry.h"

namespace tessera::detail {
namespace {

/// The least that every driver allows, and all that a vertex can name.
constexpr int kMostLayers = 256;
constexpr int kLargestLayer = 128;
/// Skins are patchworks, whose patches would run together in smaller copies than this.
constexpr int kSmallestLevel = 3;

void MultiplyAlphaIn(std::span<std::uint8_t> bytes) {
    for (size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        for (size_t i = pixel; i < pixel + 3; ++i) bytes[i] = (bytes[i] * bytes[pixel + 3] + 127) / 255;
    }
}

Int2 HalfOf(Int2 size) {
    return glm::max(size / 2, Int2(1));
}

/// Writes the pixel of the halved picture at `at`, the rounded mean of the two by two below it in `from`, at `to`, and
/// returns the place after it.
std::uint8_t* MeanOfFour(const std::uint8_t* from, Int2 size, Int2 at, std::uint8_t* to) {
    const int rows[] = {2 * at.y * size.x, std::min(2 * at.y + 1, size.y - 1) * size.x};
    const int columns[] = {2 * at.x, std::min(2 * at.x + 1, size.x - 1)};
    for (int channel = 0; channel < 4; ++channel) {
        int sum = 2;
        for (const int row : rows) {
            for (const int column : columns) sum += from[(row + column) * 4 + channel];
        }
        *to++ = static_cast<std::uint8_t>(sum / 4);
    }
    return to;
}

/// The next smaller copy of pictures of that size, one after another: each pixel the mean of the two by two below it.
/// An odd side's last row or column is left out, as it is from the copy's size.
///
/// Made here rather than by the driver. The software driver makes each copy as a drawing of its own, which it keeps in
/// hand until it is filled; a world's textures give it dozens at once, and once it has held 64 it no longer sorts one
/// frame's triangles while it fills the last's, for as long as the game runs.
std::vector<std::uint8_t> Halved(std::span<const std::uint8_t> pictures, Int2 size) {
    const Int2 half = HalfOf(size);
    const auto count = pictures.size() / (static_cast<size_t>(size.x) * size.y * 4);
    std::vector<std::uint8_t> halved(count * half.x * half.y * 4);
    std::uint8_t* to = halved.data();
    for (size_t picture = 0; picture < count; ++picture) {
        const std::uint8_t* from = pictures.data() + picture * size.x * size.y * 4;
        for (int y = 0; y < half.y; ++y) {
            for (int x = 0; x < half.x; ++x) to = MeanOfFour(from, size, {x, y}, to);
        }
    }
    return halved;
}

}  // namespace

void GpuTexture::Refresh(const Texture& source, bool withSmallCopies) {
    if (revision_ == source.revision()) return;
    revision_ = source.revision();
    std::vector<std::uint8_t> bytes(source.bytes().begin(), source.bytes().end());
    MultiplyAlphaIn(bytes);
    Upload(source.size(), bytes, withSmallCopies);
}

void GpuTexture::Upload(Int2 size, std::span<const std::uint8_t> bytes, bool withSmallCopies) {
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestLevel);
    hasSmallCopies_ = withSmallCopies;
    if (!withSmallCopies) return;
    std::vector<std::uint8_t> smaller;
    for (int level = 1; level <= kSmallestLevel && size != Int2(1); ++level) {
        smaller = Halved(level == 1 ? bytes : smaller, size);
        size = HalfOf(size);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, smaller.data());
    }
}

void GpuTexture::Replace(const Texture& source, std::span<const std::uint8_t> bytes) {
    if (bytes.size() != static_cast<size_t>(source.width()) * source.height() * 4) {
        throw Error("{} bytes cannot fill {} by {} pixels", bytes.size(), source.width(), source.height());
    }
    revision_ = source.revision();
    Upload(source.size(), bytes, true);
}

GLuint GpuTexture::NameForWriting(const Texture& source) {
    Refresh(source, false);
    hasSmallCopies_ = false;
    return name_;
}

void GpuTexture::Bind(const Texture& source, Sampling sampling) {
    const bool shrinks = sampling != Sampling::Widget;
    Refresh(source, shrinks);
    glBindTexture(GL_TEXTURE_2D, name_);
    // What the driver drew into it, and what was first shown at full size only, the driver shrinks.
    if (shrinks && !std::exchange(hasSmallCopies_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    if (filter_ == std::pair(sampling, source.smooth())) return;
    filter_ = {sampling, source.smooth()};

    const GLint enlarge = source.smooth() ? GL_LINEAR : GL_NEAREST;
    const GLint shrink = source.smooth() ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_LINEAR;
    const GLint edge = sampling == Sampling::Surface ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling == Sampling::Widget ? enlarge : shrink);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

TextureStack::TextureStack(const std::vector<Shared<Texture>>& textures) {
    if (Size(textures) > kMostLayers) throw Error("a world can show at most {} textures", kMostLayers);
    int side = 1;
    for (const Shared<Texture>& texture : textures) {
        if (texture) side = std::min(std::max({side, texture->width(), texture->height()}), kLargestLayer);
    }

    std::vector<std::uint8_t> bytes;
    for (const Shared<Texture>& texture : textures) {
        for (int i = 0; i < side * side; ++i) {
            const Int2 at = texture ? Int2(i % side, i / side) * texture->size() / side : Int2();
            const glm::u8vec4 pixel = PackColor(texture ? texture->Pixel(at.x, at.y) : kWhite);
            bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    if (bytes.empty()) return;
    MultiplyAlphaIn(bytes);

    Bind();
    Int2 size(side);
    for (int level = 0;; ++level) {
        glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_RGBA8, size.x, size.y, Size(textures), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bytes.data());
        if (size == Int2(1)) break;
        bytes = Halved(bytes, size);
        size = HalfOf(size);
    }
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_LINEAR);
}

}  // namespace tessera::detail

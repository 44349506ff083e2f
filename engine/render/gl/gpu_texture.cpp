#include "engine/render/gl/gpu_texture.h"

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

}  // namespace

GpuTexture::GpuTexture(const Texture& source) {
    Refresh(source);
}

void GpuTexture::Refresh(const Texture& source) {
    if (revision_ == source.revision()) return;
    revision_ = source.revision();
    std::vector<std::uint8_t> bytes(source.bytes().begin(), source.bytes().end());
    MultiplyAlphaIn(bytes);
    Replace(source.size(), bytes);
}

void GpuTexture::Replace(Int2 size, std::span<const std::uint8_t> bytes) {
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestLevel);
    hasSmallCopies_ = false;
}

GLuint GpuTexture::NameForWriting(const Texture& source) {
    Refresh(source);
    hasSmallCopies_ = false;
    return name_;
}

void GpuTexture::Bind(const Texture& source, Sampling sampling) {
    Refresh(source);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (sampling != Sampling::Widget && !std::exchange(hasSmallCopies_, true)) glGenerateMipmap(GL_TEXTURE_2D);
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
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, side, side, Size(textures), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bytes.data());
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_LINEAR);
}

}  // namespace tessera::detail

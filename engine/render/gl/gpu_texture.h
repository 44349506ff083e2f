#pragma once

#include "engine/assets/texture.h"
#include "engine/render/gl/handle.h"

namespace tessera::detail {

enum class Sampling {
    /// Repeats, and calms down with distance.
    Surface,
    /// Ends at its edges, and calms down with distance.
    Picture,
    /// Ends at its edges, and is read at full size only: letters stay sharp.
    Widget,
};

/// A texture in the driver's memory, with alpha multiplied in so that filtering leaves no fringes.
class GpuTexture {
public:
    /// Its pixels go to the driver at its first use, when it is known whether they need smaller copies.
    explicit GpuTexture(const Texture&) {}

    /// Takes over the source's changes first.
    void Bind(const Texture& source, Sampling sampling);
    /// Shows other pixels than the source's, of the same size and with alpha multiplied in, until the source changes.
    void Replace(const Texture& source, std::span<const std::uint8_t> bytes);
    /// For drawing into it.
    GLuint NameForWriting(const Texture& source);

private:
    void Refresh(const Texture& source, bool withSmallCopies);
    void Upload(Int2 size, std::span<const std::uint8_t> bytes, bool withSmallCopies);

    TextureHandle name_;
    /// Of the source when its pixels were last sent: 0 before the first, as a source's revisions start at 1.
    std::uint32_t revision_ = 0;
    bool hasSmallCopies_ = false;
    std::optional<std::pair<Sampling, bool>> filter_;
};

/// Textures as the layers of one, each scaled to the size of the largest, up to 128 pixels. They repeat and keep crisp
/// pixels.
class TextureStack {
public:
    explicit TextureStack(const std::vector<Shared<Texture>>& textures);

    void Bind() const { glBindTexture(GL_TEXTURE_2D_ARRAY, name_); }

private:
    TextureHandle name_;
};

}  // namespace tessera::detail

#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/gl/handle.h"

namespace tessera::detail {

/// A picture with a depth buffer, to draw into.
class Target {
public:
    /// One with several samples to a pixel cannot be read or shown, only resolved.
    explicit Target(Int2 size, int samples = 0);

    Int2 size() const { return size_; }
    void Bind() const;
    /// Averages its samples into a target of the same size.
    void ResolveInto(const Target& other) const;
    void CopyToWindow() const;
    /// The texture must be as large as this. It gets the top row first, like any other.
    void CopyToTexture(GLuint texture) const;
    /// Four bytes to a pixel, the top row first.
    std::vector<std::uint8_t> Read() const;
    /// The same, with full alpha.
    std::vector<std::uint8_t> ReadOpaque() const;

private:
    void CopyTo(GLuint framebuffer) const;

    Int2 size_;
    FramebufferHandle framebuffer_;
    RenderbufferHandle color_;
    RenderbufferHandle depth_;
};

}  // namespace tessera::detail

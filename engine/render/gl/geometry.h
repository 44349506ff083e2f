#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <span>

#include "engine/math/color.h"
#include "engine/render/gl/handle.h"

namespace tessera::detail {

/// The one vertex that all shaders read.
struct GpuVertex {
    Vec3 position;
    Vec2 uv;
    glm::u8vec4 color{255};
    /// 127 stands for 1.
    glm::i8vec3 normal;
    /// A block's texture, or a model's part.
    std::uint8_t slot = 0;
};

inline glm::i8vec3 PackNormal(Vec3 normal) {
    return glm::round(normal * 127.0f);
}

/// A stretch of a geometry's indices.
struct IndexRange {
    int first = 0;
    int count = 0;
};

/// Triangles in the driver's memory.
class Geometry {
public:
    Geometry();

    /// `usage` says whether it is filled once or in every frame.
    void Fill(std::span<const GpuVertex> vertices, std::span<const std::uint32_t> indices,
              GLenum usage = GL_STATIC_DRAW);
    IndexRange all() const { return {0, indexCount_}; }
    void Draw(IndexRange range) const;

private:
    VertexArrayHandle layout_;
    BufferHandle vertices_;
    BufferHandle indices_;
    int indexCount_ = 0;
};

}  // namespace tessera::detail

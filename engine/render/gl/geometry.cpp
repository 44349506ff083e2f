/*
 * Keeps indexed triangles in buffers and draws stretches of them. The constructor records the
 * vertex layout and the index buffer in a vertex array, so Draw has only that to bind.
 */
#include "engine/render/gl/geometry.h"

#include <cstddef>

namespace tessera::detail {
namespace {

void Attribute(GLuint location, int count, GLenum type, bool normalized, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalized, sizeof(GpuVertex), reinterpret_cast<void*>(offset));
}

}  // namespace

Geometry::Geometry() {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this binding, so it must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    Attribute(0, 3, GL_FLOAT, false, offsetof(GpuVertex, position));
    Attribute(1, 2, GL_FLOAT, false, offsetof(GpuVertex, uv));
    // Normalized, so 255 reaches the shader as 1; the slot below is not, and keeps its whole
    // number.
    Attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(GpuVertex, color));
    Attribute(3, 3, GL_BYTE, true, offsetof(GpuVertex, normal));
    Attribute(4, 1, GL_UNSIGNED_BYTE, false, offsetof(GpuVertex, slot));
}

void Geometry::Fill(std::span<const GpuVertex> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    glBindVertexArray(layout_);
    // The vertex array does not remember this binding, unlike that of the indices, so it is made
    // again before the upload.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
    indexCount_ = static_cast<int>(indices.size());
}

void Geometry::Draw(IndexRange range) const {
    glBindVertexArray(layout_);
    // GL wants bytes here, not indices: a first of 6 starts at byte 24.
    const auto* offset = reinterpret_cast<void*>(range.first * sizeof(std::uint32_t));
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, offset);
}

}  // namespace tessera::detail

/*
 * Owns a framebuffer with colour and depth storage and copies its picture to another target, the
 * window, a texture or memory. A copy binds this target first and then redirects the drawing side
 * alone. GL counts rows from the bottom, so pictures bound for a texture or memory are turned
 * over. Copying leaves the drawing side elsewhere: bind the target again before drawing more into
 * it.
 */
#include "engine/render/gl/target.h"

#include <algorithm>

#include "engine/base/error.h"

namespace tessera::detail {
namespace {

void Attach(GLuint renderbuffer, GLenum attachment, GLenum format, Int2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    // Both attachments get the same sample count, without which the framebuffer would be
    // incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

Target::Target(Int2 size, int samples) : size_(size) {
    Bind();
    Attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    // With a stencil beside it, the software driver takes twice as long to clear the depth.
    Attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    // The handles are finished members by now, so they are freed when this throws.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("cannot draw a picture of {} x {} pixels", size.x, size.y);
    }
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void Target::ResolveInto(const Target& other) const {
    CopyTo(other.framebuffer_);
}

void Target::CopyToWindow() const {
    CopyTo(0);
}

void Target::CopyTo(GLuint framebuffer) const {
    Bind();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Target::CopyToTexture(GLuint texture) const {
    const FramebufferHandle destination;
    Bind();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // The destination's y runs backwards: at a height of 4, row 0 lands in row 3.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, size_.y, size_.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<std::uint8_t> Target::Read() const {
    // Rows of four-byte pixels meet GL's default packing alignment of 4, so they have no padding.
    const std::ptrdiff_t stride = size_.x * 4;
    std::vector<std::uint8_t> bytes(stride * size_.y);
    Bind();
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    // Rows swap from the outside in. Of 5 rows, 0 swaps with 4 and 1 with 3, and the middle one
    // stays.
    for (int y = 0; y < size_.y / 2; ++y) {
        const auto row = bytes.begin() + y * stride;
        std::swap_ranges(row, row + stride, bytes.end() - (y + 1) * stride);
    }
    return bytes;
}

std::vector<std::uint8_t> Target::ReadOpaque() const {
    std::vector<std::uint8_t> bytes = Read();
    for (size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
    return bytes;
}

}  // namespace tessera::detail

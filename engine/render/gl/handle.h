/*
 * Ties the lifetime of a GL object's name to a C++ object: the constructor generates it and the
 * destructor deletes it, so both need the context to be current.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace tessera::detail {

/// Owns one object of the GL context.
template <void (*kGenerate)(GLsizei, GLuint*), void (*kDelete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { kGenerate(1, &name_); }
    ~Handle() { kDelete(1, &name_); }
    // The source is left with 0, a name that GL's delete functions ignore.
    Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        // The other handle now holds the old name and deletes it at its own end.
        std::swap(name_, other.name_);
        return *this;
    }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

}  // namespace tessera::detail

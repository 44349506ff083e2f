#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string_view>
#include <unordered_map>

#include "engine/math/vector.h"

namespace tessera::detail {

/// A vertex and a fragment shader, written as one text with `#ifdef VERTEX` and `#ifdef FRAGMENT`.
class Program {
public:
    /// Raises an error with the compiler's message.
    explicit Program(std::string_view source);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name_); }

    /// The program must be in use, and the name a literal. A uniform that it lacks is passed over.
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, Vec3 value);
    void Set(std::string_view uniform, Vec4 value);
    void Set(std::string_view uniform, const Mat4& value);
    void Set(std::string_view uniform, std::span<const Vec4> values);

private:
    GLint Location(std::string_view uniform);

    GLuint name_;
    std::unordered_map<std::string_view, GLint> locations_;
};

}  // namespace tessera::detail

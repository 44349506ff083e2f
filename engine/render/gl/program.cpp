/*
 * Builds a GL program from one text that is compiled twice, then sends values to its uniforms. The
 * constructor compiles both stages and links them, and throws with all the collected messages if
 * that fails. Setting a uniform finds its location through a cache and writes to whichever program
 * is current, so this one must be put to use first.
 */
#include "engine/render/gl/program.h"

#include <array>

#include "engine/base/error.h"

namespace tessera::detail {
namespace {

using Message = std::array<char, 2048>;

// One declaration with PASSED serves both stages: an output of the vertex stage, an input of the
// fragment stage.
constexpr std::string_view kVertexHead = "#define VERTEX\n#define PASSED out\n";
constexpr std::string_view kFragmentHead = "#define FRAGMENT\n#define PASSED in\n";

/// Returns what the compiler has to say.
std::string Compile(GLuint program, GLenum stage, std::string_view head, std::string_view source) {
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}{}", head, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion; it goes when the program does.
    glDeleteShader(shader);
    return message.data();
}

}  // namespace

Program::Program(std::string_view source) : name_(glCreateProgram()) {
    const std::string vertexNotes = Compile(name_, GL_VERTEX_SHADER, kVertexHead, source);
    const std::string fragmentNotes = Compile(name_, GL_FRAGMENT_SHADER, kFragmentHead, source);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    // A stage that did not compile makes linking fail too, so this one check covers all three
    // steps.
    if (linked) return;

    Message message{};
    glGetProgramInfoLog(name_, message.size(), nullptr, message.data());
    // A constructor that throws gets no destructor call, so the name is freed here.
    glDeleteProgram(name_);
    throw Error("a shader does not compile: {}{}{}", vertexNotes, fragmentNotes, message.data());
}

Program::~Program() {
    glDeleteProgram(name_);
}

GLint Program::Location(std::string_view uniform) {
    // The keys are views, so their characters must outlive the program. A missing uniform is
    // cached as -1, which GL ignores.
    const auto [entry, isNew] = locations_.try_emplace(uniform);
    if (isNew) entry->second = glGetUniformLocation(name_, std::string(uniform).c_str());
    return entry->second;
}

void Program::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Program::Set(std::string_view uniform, Vec2 value) {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, Vec3 value) {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, Vec4 value) {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, const Mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view uniform, std::span<const Vec4> values) {
    glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values.data()->x);
}

}  // namespace tessera::detail

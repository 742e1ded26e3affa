#include "platform/display/ShaderProgram.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/Renderer.hpp"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

namespace trx {

namespace {

struct Programs {
    std::map<std::string, Ref<ShaderProgram>, std::less<>> byName;

    ShaderProgram* find(std::string_view name) const {
        const auto found = byName.find(name);
        return found == byName.end() ? nullptr : found->second.get();
    }
};

/// Compiles one stage into `program`; returns what the compiler had to say.
std::string attach(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

ShaderProgram& ShaderProgram::named(std::string_view name, std::string_view vertexSource,
                                    std::string_view fragmentSource) {
    auto& programs = singleton<Programs>();
    if (ShaderProgram* known = programs.find(name)) return *known;
    return *programs.byName.emplace(name, make<ShaderProgram>(name, vertexSource, fragmentSource)).first->second;
}

ShaderProgram& ShaderProgram::forPictures(std::string_view name, std::string_view fragmentSource) {
    if (ShaderProgram* known = singleton<Programs>().find(name)) return *known;
    return named(name, QuadBatch::vertexSource,
                 "in vec2 uv; uniform sampler2D image; out vec4 result;\n" + std::string(fragmentSource));
}

ShaderProgram::ShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : _handle(glCreateProgram()) {
    if (_handle == 0) throw StateError("[ShaderProgram] there is no graphics context");
    std::string log = attach(_handle, GL_VERTEX_SHADER, vertexSource);
    log += attach(_handle, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_handle);
    GLint linked = GL_FALSE;
    glGetProgramiv(_handle, GL_LINK_STATUS, &linked);
    if (linked) return;

    std::array<char, 1024> linkLog{};
    glGetProgramInfoLog(_handle, linkLog.size(), nullptr, linkLog.data());
    glDeleteProgram(_handle);
    throw StateError(fmt::format("[ShaderProgram] {} does not compile: {}{}", name, log, linkLog.data()));
}

void ShaderProgram::use() const {
    glUseProgram(_handle);
}

void ShaderProgram::setUniform(const char* uniform, std::initializer_list<double> values) {
    if (auto* renderer = existingSingleton<Renderer>()) {
        std::array<float, 16> floats{};
        const std::size_t count = std::min(values.size(), floats.size());
        std::copy_n(values.begin(), count, floats.begin());
        renderer->noteUniform(std::span(floats).first(count));
    }
    setUniformUnnoted(uniform, values);
}

void ShaderProgram::setUniformUnnoted(const char* uniform, std::initializer_list<double> values) {
    std::array<GLfloat, 16> floats{};
    std::copy_n(values.begin(), std::min(values.size(), floats.size()), floats.begin());
    use();
    const GLint location = glGetUniformLocation(_handle, uniform);
    switch (values.size()) {
        case 1: return glUniform1fv(location, 1, floats.data());
        case 2: return glUniform2fv(location, 1, floats.data());
        case 3: return glUniform3fv(location, 1, floats.data());
        case 4: return glUniform4fv(location, 1, floats.data());
        case 9: return glUniformMatrix3fv(location, 1, GL_FALSE, floats.data());
        case 16: return glUniformMatrix4fv(location, 1, GL_FALSE, floats.data());
        default: throw ArgumentError(fmt::format("[ShaderProgram] {} cannot take {} values", uniform, values.size()));
    }
}

void ShaderProgram::onDispose() {
    glDeleteProgram(std::exchange(_handle, 0));
}

}  // namespace trx

#include "platform/display/ShaderProgram.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/runtime/Process.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Window.hpp"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

namespace trx {

namespace {

struct Programs {
    std::map<std::string, Ref<ShaderProgram>, std::less<>> byName;
    std::optional<std::string> binaryFolder;  // set by a test; else the user's cache, for a game in a window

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

/// Linked programs kept from an earlier game spare the compiling, and the driver's compiler its first use in a frame,
/// which costs about 6.5 MB until the frame ends (Window::compileAside).
std::string binaryFolder() {
    if (const auto& chosen = singleton<Programs>().binaryFolder) return *chosen;
    const Runtime* runtime = Runtime::current();
    if (!runtime || runtime->options().headless) return {};  // a test or pilot compiles afresh
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') {
        return std::string(cache) + "/trundlax/programs";
    }
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/trundlax/programs";
    return {};
}

/// Where the program of these sources is kept for this driver, or nothing.
std::string binaryFile(std::string_view vertexSource, std::string_view fragmentSource) {
    const std::string folder = binaryFolder();
    if (folder.empty()) return {};
    std::uint64_t hash = 0xCBF29CE484222325;
    const auto mix = [&](std::string_view text) {
        for (const char character : text) hash = (hash ^ static_cast<unsigned char>(character)) * 0x100000001B3;
        hash = (hash ^ 0xFF) * 0x100000001B3;  // so that no two lists of texts run together alike
    };
    for (const GLenum property : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
        const auto* text = reinterpret_cast<const char*>(glGetString(property));
        mix(text ? text : "");
    }
    mix(vertexSource);
    mix(fragmentSource);
    return fmt::format("{}/{:016x}.bin", folder, hash);
}

/// Links `program` from a kept binary; false if there is none, or the driver refuses it (as after an update).
bool linkFromBinary(GLuint program, const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    GLenum format = 0;
    if (!in.read(reinterpret_cast<char*>(&format), sizeof format)) return false;
    const std::vector<char> binary{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (binary.empty()) return false;
    glProgramBinary(program, format, binary.data(), static_cast<GLsizei>(binary.size()));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    while (glGetError() != GL_NO_ERROR) {
    }
    return linked == GL_TRUE;
}

/// Keeps a linked program for the next game. A cache that cannot be written is only not kept.
void keepBinary(GLuint program, const std::string& file) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    std::vector<char> binary(static_cast<std::size_t>(length));
    GLenum format = 0;
    glGetProgramBinary(program, length, &length, &format, binary.data());
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
    const std::string part = fmt::format("{}.{}", file, processId());  // games that write at once each write whole
    {
        std::ofstream out(part, std::ios::binary);
        out.write(reinterpret_cast<const char*>(&format), sizeof format);
        out.write(binary.data(), length);
        if (!out) return std::filesystem::remove(part, error), void();
    }
    std::filesystem::rename(part, file, error);
    if (error) std::filesystem::remove(part, error);
}

}  // namespace

void ShaderProgram::keepBinariesIn(std::string folder) {
    singleton<Programs>().binaryFolder = std::move(folder);
}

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
    : _name(name), _handle(glCreateProgram()) {
    if (_handle == 0) throw StateError("[ShaderProgram] there is no graphics context");
    const std::string binary = binaryFile(vertexSource, fragmentSource);
    if (!binary.empty() && linkFromBinary(_handle, binary)) return;

    std::string log;
    GLint linked = GL_FALSE;
    const auto compile = [&] {
        log = attach(_handle, GL_VERTEX_SHADER, vertexSource);
        log += attach(_handle, GL_FRAGMENT_SHADER, fragmentSource);
        if (!binary.empty()) glProgramParameteri(_handle, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
        glLinkProgram(_handle);
        glGetProgramiv(_handle, GL_LINK_STATUS, &linked);
        if (linked && !binary.empty()) keepBinary(_handle, binary);
        if (linked) return;
        std::array<char, 1024> linkLog{};
        glGetProgramInfoLog(_handle, linkLog.size(), nullptr, linkLog.data());
        log += linkLog.data();
    };
    Runtime::current() ? Window::getInstance().compileAside(compile) : compile();
    if (linked) return;

    glDeleteProgram(_handle);
    throw StateError(fmt::format("[ShaderProgram] {} does not compile: {}", name, log));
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

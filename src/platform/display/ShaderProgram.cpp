#include "platform/display/ShaderProgram.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/Process.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Window.hpp"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

/// Where the program of some sources is kept for this driver, and the hash of those sources and of the driver, which
/// names the file and begins it.
struct KeptBinary {
    std::string file;
    std::uint64_t hash = 0;
};

/// The kept binary of these sources for this driver; no file if none is kept.
KeptBinary binaryFor(std::string_view vertexSource, std::string_view fragmentSource) {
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
    // Named apart from the ".bin" files of earlier games, which began with the format: those are left alone.
    return {fmt::format("{}/{:016x}.program", folder, hash), hash};
}

/// Far more than any linked program of ours takes.
constexpr std::size_t maxKeptBinary = 16 << 20;

/// Links `program` from a kept binary. False if there is none, or if it is refused, which is told: a file that is not
/// the program of its name (one copied over another, or damaged) or that the driver refuses (as after an update).
bool linkFromBinary(GLuint program, const KeptBinary& kept, std::string_view name) {
    const auto refuse = [&](std::string_view why) {
        printProblem(fmt::format("the kept program \"{}\" in {} {}, and is compiled anew", name, kept.file, why));
        return false;
    };
    std::error_code error;
    if (!std::filesystem::exists(kept.file, error)) return false;
    std::string bytes;
    try {
        bytes = readFile(kept.file, maxKeptBinary);  // which takes no folder, pipe or device
    } catch (const IOError& failure) {
        printProblem(fmt::format("the kept program \"{}\" is compiled anew: {}", name, failure.what()));
        return false;
    }
    std::uint64_t hash = 0;
    GLenum format = 0;
    constexpr std::size_t header = sizeof hash + sizeof format;
    if (bytes.size() <= header) return refuse("is cut short");
    std::memcpy(&hash, bytes.data(), sizeof hash);
    std::memcpy(&format, bytes.data() + sizeof hash, sizeof format);
    if (hash != kept.hash) return refuse("belongs to other sources or another driver");

    glProgramBinary(program, format, bytes.data() + header, static_cast<GLsizei>(bytes.size() - header));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    while (glGetError() != GL_NO_ERROR) {
    }
    return linked == GL_TRUE || refuse("is refused by the driver");
}

/// Keeps a linked program for the next game. A cache that cannot be written is only not kept.
void keepBinary(GLuint program, const KeptBinary& kept) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    std::vector<char> binary(static_cast<std::size_t>(length));
    GLenum format = 0;
    glGetProgramBinary(program, length, &length, &format, binary.data());
    std::error_code error;
    const std::string& file = kept.file;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
    const std::string part = fmt::format("{}.{}", file, processId());  // games that write at once each write whole
    {
        std::ofstream out(part, std::ios::binary);
        out.write(reinterpret_cast<const char*>(&kept.hash), sizeof kept.hash);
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
    const KeptBinary binary = binaryFor(vertexSource, fragmentSource);
    if (!binary.file.empty() && linkFromBinary(_handle, binary, _name)) return;

    std::string log;
    GLint linked = GL_FALSE;
    const auto compile = [&] {
        log = attach(_handle, GL_VERTEX_SHADER, vertexSource);
        log += attach(_handle, GL_FRAGMENT_SHADER, fragmentSource);
        if (!binary.file.empty()) glProgramParameteri(_handle, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
        glLinkProgram(_handle);
        glGetProgramiv(_handle, GL_LINK_STATUS, &linked);
        if (linked && !binary.file.empty()) keepBinary(_handle, binary);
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

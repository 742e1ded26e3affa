#include "platform/display/ShaderProgram.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/CacheFolder.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/runtime/LiveMark.hpp"
#include "platform/runtime/Process.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Window.hpp"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace trx {

namespace {

/// Marks of games that are trying kept programs are named so, with the game's process id after the dot.
constexpr std::string_view trialMarkPrefix = "trying.";

/// Linked programs kept from an earlier game are on trial in a game until each has drawn and a frame has followed,
/// since a driver may take a program and still die or hang in linking it or at its first draw. Meanwhile the game
/// holds a mark in their folder, which it removes when the trial ends or the game does. A mark that no living game
/// holds tells of one that died or hung with kept programs, and those are set aside before any is linked again.
struct Programs : Owner {
    std::map<std::string, Ref<ShaderProgram>, std::less<>> byName;
    std::optional<std::string> binaryFolder;  // set by a test; else the user's cache, for a game in a window
    std::optional<bool> driverKeepsBinaries;

    std::unique_ptr<LiveMark> trialMark;
    int onTrial = 0;           // programs linked from kept binaries that have not drawn yet
    long lastTrialFrame = 0;   // in which the last of them first drew
    bool refusesKept = false;  // kept programs could not be set aside, and none are linked in this game
    bool listensForFrames = false;
    bool ending = false;

    ~Programs() {
        ending = true;  // the programs disposed now are not counted down
        byName.clear();
    }

    ShaderProgram* find(std::string_view name) const {
        const auto found = byName.find(name);
        return found == byName.end() ? nullptr : found->second.get();
    }

    /// Whether the binaries in `folder` may be linked: not if a game died trying them, which sets them aside.
    bool maySeeBinaries(const std::string& folder);
    /// Whether the game may link a kept program now: it holds its mark in `folder` from here on.
    bool beginTrial(const std::string& folder);
    void endTrialFrame();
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
/// which costs about 6.5 MB until the frame ends (Window::compileAside). None are kept where the driver hands out no
/// binaries, as where its own disk cache is off: it would refuse every kept one.
std::string binaryFolder() {
    Programs& programs = singleton<Programs>();
    if (!programs.driverKeepsBinaries) {
        GLint formats = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
        programs.driverKeepsBinaries = formats > 0;
    }
    if (!*programs.driverKeepsBinaries) return {};
    if (const auto& chosen = programs.binaryFolder) return *chosen;
    const Runtime* runtime = Runtime::current();
    if (!runtime || runtime->options().headless) return {};  // a test or pilot compiles afresh
    return CacheFolder::programsFolder();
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

/// A kept program's file: the hash of its sources and driver, a checksum of what follows and of that hash, the
/// driver's format and the driver's binary. The checksum refuses damage that the driver's own checks let through (it
/// died on such binaries), and another program's binary under this program's hash.
struct KeptHeader {
    std::uint64_t hash = 0;
    std::uint64_t checksum = 0;
    GLenum format = 0;
};
constexpr std::size_t keptHeaderSize = sizeof KeptHeader::hash + sizeof KeptHeader::checksum + sizeof(GLenum);

/// Of the format and the binary, under the hash of the program's sources and driver. Eight bytes at a time, each
/// step a bijection of the state, so that any one word changed changes the checksum.
std::uint64_t checksumOf(std::uint64_t hash, GLenum format, std::string_view binary) {
    constexpr std::uint64_t odd = 0x9E3779B97F4A7C15;
    std::uint64_t state = (hash ^ binary.size()) * odd + format;
    const auto step = [&](std::uint64_t word) {
        state ^= word * 0xC2B2AE3D27D4EB4F;
        state = ((state << 31) | (state >> 33)) * odd;
    };
    std::size_t at = 0;
    for (; at + 8 <= binary.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, binary.data() + at, 8);
        step(word);
    }
    std::uint64_t last = 0;
    std::memcpy(&last, binary.data() + at, binary.size() - at);
    step(last);
    state ^= state >> 33;
    state *= 0xFF51AFD7ED558CCD;
    return state ^ (state >> 33);
}

bool Programs::maySeeBinaries(const std::string& folder) {
    if (refusesKept) return false;
    if (trialMark) return true;
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<fs::path> leftOver;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(trialMarkPrefix) && LiveMark::isLeftOver(entry.path())) leftOver.push_back(entry.path());
    }
    if (leftOver.empty()) return true;

    const fs::path aside = fs::path(folder) / "set aside";
    fs::remove_all(aside, error);
    fs::create_directory(aside, error);
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".program") kept.push_back(entry.path());
    }
    for (const fs::path& file : kept) {
        fs::rename(file, aside / file.filename(), error);
        if (error) fs::remove_all(file, error);
    }
    for (const fs::path& mark : leftOver) fs::remove_all(mark, error);
    const auto stays = [&](const fs::path& path) { return fs::exists(fs::symlink_status(path, error)); };
    refusesKept = std::ranges::any_of(leftOver, stays) || std::ranges::any_of(kept, stays);
    printProblem(fmt::format("the last game ended while trying the programs kept in {}; {}", folder,
                             refusesKept ? "none is linked in this game" : "they are set aside and compiled anew"));
    return false;
}

bool Programs::beginTrial(const std::string& folder) {
    if (!trialMark) {
        try {
            trialMark = std::make_unique<LiveMark>(fmt::format("{}/{}{}", folder, trialMarkPrefix, processId()));
        } catch (const IOError&) {
            return false;  // a cache that cannot be written: compiled, as where nothing is kept
        }
    }
    if (!std::exchange(listensForFrames, true)) {
        FrameLoop::getInstance().on(FrameLoop::Phase::Input).add(this, &Programs::endTrialFrame);
    }
    return true;
}

void Programs::endTrialFrame() {
    // A frame that begins after the one in which the last of them drew follows its swap too.
    if (trialMark && onTrial == 0 && FrameLoop::getInstance().frameCount() > lastTrialFrame) trialMark.reset();
}

/// Links `program` from a kept binary. False if there is none, or if it is refused, which is told: a file that is not
/// the program of its name (one copied over another, or damaged) or that the driver refuses (as after an update).
bool linkFromBinary(GLuint program, const KeptBinary& kept, std::string_view name) {
    const auto refuse = [&](std::string_view why) {
        printProblem(fmt::format("the kept program \"{}\" in {} {}, and is compiled anew", name, kept.file, why));
        return false;
    };
    Programs& programs = singleton<Programs>();
    const std::string folder = std::filesystem::path(kept.file).parent_path();
    std::error_code error;
    if (!std::filesystem::exists(kept.file, error) || !programs.maySeeBinaries(folder)) return false;
    std::string bytes;
    try {
        bytes = readFile(kept.file, maxKeptBinary);  // which takes no folder, pipe or device
    } catch (const IOError& failure) {
        printProblem(fmt::format("the kept program \"{}\" is compiled anew: {}", name, failure.what()));
        return false;
    }
    KeptHeader header;
    if (bytes.size() <= keptHeaderSize) return refuse("is cut short");
    std::memcpy(&header.hash, bytes.data(), sizeof header.hash);
    std::memcpy(&header.checksum, bytes.data() + sizeof header.hash, sizeof header.checksum);
    std::memcpy(&header.format, bytes.data() + sizeof header.hash + sizeof header.checksum, sizeof header.format);
    const std::string_view binary = std::string_view(bytes).substr(keptHeaderSize);
    if (header.hash != kept.hash) return refuse("belongs to other sources or another driver");
    if (header.checksum != checksumOf(header.hash, header.format, binary)) {
        return refuse("is damaged or was kept by an earlier version");
    }
    if (!programs.beginTrial(folder)) return false;

    glProgramBinary(program, header.format, binary.data(), static_cast<GLsizei>(binary.size()));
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
    std::string binary(static_cast<std::size_t>(length), '\0');
    KeptHeader header{.hash = kept.hash};
    glGetProgramBinary(program, length, &length, &header.format, binary.data());
    binary.resize(static_cast<std::size_t>(std::max(length, 0)));
    header.checksum = checksumOf(header.hash, header.format, binary);
    std::error_code error;
    const std::string& file = kept.file;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
    const std::string part = fmt::format("{}.{}", file, processId());  // games that write at once each write whole
    {
        std::ofstream out(part, std::ios::binary);
        out.write(reinterpret_cast<const char*>(&header.hash), sizeof header.hash);
        out.write(reinterpret_cast<const char*>(&header.checksum), sizeof header.checksum);
        out.write(reinterpret_cast<const char*>(&header.format), sizeof header.format);
        out.write(binary.data(), static_cast<std::streamsize>(binary.size()));
        out.close();  // which writes what is buffered: on a full disk, that may fail too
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
    if (!binary.file.empty() && linkFromBinary(_handle, binary, _name)) {
        _onTrial = true;
        ++singleton<Programs>().onTrial;
        return;
    }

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
    if (std::exchange(_onTrial, false)) endTrial();
    glUseProgram(_handle);
}

void ShaderProgram::endTrial() const {
    Programs* programs = existingSingleton<Programs>();
    if (!programs || programs->ending) return;
    --programs->onTrial;
    programs->lastTrialFrame = FrameLoop::getInstance().frameCount();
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
    glUseProgram(_handle);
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
    if (std::exchange(_onTrial, false)) endTrial();  // a program that never drew is no longer a danger
    glDeleteProgram(std::exchange(_handle, 0));
}

}  // namespace trx

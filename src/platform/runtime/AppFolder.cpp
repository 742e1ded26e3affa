#include "platform/runtime/AppFolder.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/runtime/Timers.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace trx {

namespace fs = std::filesystem;

AppFolder& AppFolder::getInstance() {
    return singleton<AppFolder>();
}

AppFolder::AppFolder() {
    char* executableFolder = SDL_GetBasePath();
    _root = std::string(executableFolder ? executableFolder : "") + "assets";
    SDL_free(executableFolder);
}

std::string AppFolder::resolve(std::string_view path) const {
    return fmt::format("{}/{}", _root, path);
}

bool AppFolder::exists(std::string_view path) const {
    std::error_code error;
    return fs::exists(resolve(path), error);
}

std::vector<AppFolder::Entry> AppFolder::list(std::string_view folder) const {
    std::vector<Entry> entries;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(resolve(folder), error)) {
        entries.push_back({entry.path().filename().string(), entry.is_directory(error)});
    }
    std::ranges::sort(entries, {}, &Entry::name);
    return entries;
}

std::string AppFolder::read(std::string_view path) const {
    return readFile(resolve(path));
}

void AppFolder::readLater(std::string_view path, Callback<const std::optional<std::string>&> onComplete) {
    const auto complete = [file = resolve(path), onComplete = std::move(onComplete)] {
        std::optional<std::string> bytes;
        try {
            if (onComplete) bytes = readFile(file);
        } catch (const IOError&) {  // the receiver learns of it by getting no bytes
        }
        onComplete(bytes);
    };
    Timers::getInstance().nextTurn({&_reads, complete});
}

std::string readFile(const std::string& path) {
    const auto failure = [&] { return IOError(fmt::format("cannot read {}: {}", path, std::strerror(errno))); };
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw failure();

    std::string bytes;
    char block[16384];
    while (const std::size_t size = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, size);
    if (std::ferror(file.get())) throw failure();
    return bytes;
}

}  // namespace trx

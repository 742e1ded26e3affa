/*
 * Locates files under one root folder and reads regular files whole. The members turn a relative
 * path into a full one with resolve, and both read and readLater end in the free function
 * readFile, which reports failure by throwing an IOError. readLater does its work in a Timers
 * callback and turns that exception into text for its own callback.
 */
#include "platform/runtime/AppFolder.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/runtime/Timers.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace trx {

namespace fs = std::filesystem;

AppFolder& AppFolder::getInstance() {
    return singleton<AppFolder>();
}

AppFolder::AppFolder() {
    // SDL's path ends with a separator and is the caller's to free. Where it is null, the root is
    // "assets" in the working directory.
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
    // If the folder cannot be opened, the iterator equals the end and the loop does not run.
    for (const auto& entry : fs::directory_iterator(resolve(folder), error)) {
        entries.push_back({entry.path().filename().string(), entry.is_directory(error)});
    }
    std::ranges::sort(entries, {}, &Entry::name);
    return entries;
}

std::string AppFolder::read(std::string_view path) const {
    return readFile(resolve(path));
}

void AppFolder::readLater(std::string_view path,
                          Callback<const std::optional<std::string>&, const std::string&> onComplete,
                          std::size_t largest) {
    // The path is resolved now, as the view may not outlive this call and the root may change
    // before the read.
    const auto complete = [file = resolve(path), onComplete = std::move(onComplete), largest] {
        std::optional<std::string> bytes;
        std::string failure;
        try {
            if (onComplete) bytes = readFile(file, largest);
        } catch (const IOError& error) {
            failure = error.what();
        }
        onComplete(bytes, failure);
    };
    Timers::getInstance().nextTurn({&_reads, complete});
}

std::string readFile(const std::string& path, std::size_t largest) {
    const auto failure = [&](std::string_view why) { return IOError(fmt::format("cannot read {}: {}", path, why)); };
    // Opened without waiting, since a named pipe would wait for a writer for ever; and only a regular file is read, as
    // a device such as /dev/zero never ends.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) throw failure(std::strerror(errno));
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(::fdopen(descriptor, "rb"), std::fclose);
    if (!file) {
        // Closing may overwrite errno. The descriptor is closed by hand only here; once fdopen
        // succeeds, the stream closes it on every way out.
        const int error = errno;
        ::close(descriptor);
        throw failure(std::strerror(error));
    }
    struct stat status {};
    // Asks about the open descriptor, not the path, which may name another file by now.
    if (::fstat(descriptor, &status) != 0) throw failure(std::strerror(errno));
    if (!S_ISREG(status.st_mode)) throw failure(S_ISDIR(status.st_mode) ? "it is a folder" : "it is no regular file");
    const auto tooLarge = [&] {
        return failure(fmt::format("it is over {} KiB, more than any such file holds", largest / 1024));
    };
    if (static_cast<std::uintmax_t>(status.st_size) > largest) throw tooLarge();

    std::string bytes;
    char block[16384];
    while (const std::size_t size = std::fread(block, 1, sizeof block, file.get())) {
        // The bytes kept never exceed the limit, so the subtraction cannot wrap, as a sum could
        // near anySize. With a limit of 20000, 3616 remain after a first full block.
        if (size > largest - bytes.size()) throw tooLarge();  // it grew while it was read
        bytes.append(block, size);
    }
    // A count of 0 ends the loop at the end of the file and on an error alike.
    if (std::ferror(file.get())) throw failure(std::strerror(errno));
    return bytes;
}

}  // namespace trx

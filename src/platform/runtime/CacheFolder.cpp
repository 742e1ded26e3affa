#include "platform/runtime/CacheFolder.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Singleton.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace trx {

namespace {

/// What prepare found, for this run of the game.
struct CacheChoice {
    bool keepsNothing = false;
};

/// Set and not empty.
const char* variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

/// As the driver reads its switches.
bool isOn(const char* name) {
    const char* value = variable(name);
    if (!value) return false;
    std::string lower(value);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower == "1" || lower == "true" || lower == "yes" || lower == "y";
}

/// $XDG_CACHE_HOME where it is a full path, else ~/.cache; empty where neither is known.
std::string userCache() {
    if (const char* cache = variable("XDG_CACHE_HOME"); cache && *cache == '/') return cache;
    if (const char* home = variable("HOME")) return std::string(home) + "/.cache";
    return {};
}

/// The driver's switch for its disk cache.
constexpr const char* driverCacheOff = "MESA_SHADER_CACHE_DISABLE";

}  // namespace

DiskRoom diskRoomOf(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path path = fs::absolute(folder, error);
    while (!fs::exists(fs::symlink_status(path, error)) && path.has_relative_path()) path = path.parent_path();
    struct statvfs disk = {};
    if (!fs::is_directory(path, error) || statvfs(path.c_str(), &disk) != 0) return {};
    return {.freeBytes = std::uintmax_t{disk.f_bavail} * disk.f_frsize,
            .writable = (disk.f_flag & ST_RDONLY) == 0 && access(path.c_str(), W_OK | X_OK) == 0};
}

void CacheFolder::prepare(const std::function<DiskRoom(const std::string&)>& roomOf) {
    CacheChoice& choice = singleton<CacheChoice>();
    choice = {};
    const std::string cache = userCache();
    for (const std::string& folder : {driverFolder(), programsFolder()}) {
        if (folder.empty()) continue;
        const DiskRoom room = roomOf(folder);
        if (room.writable && room.freeBytes >= roomNeeded) continue;

        setenv(driverCacheOff, "true", 1);
        choice.keepsNothing = true;
        const bool inCache = !cache.empty() && folder.starts_with(cache + '/');
        const std::string named =
            inCache ? "the cache folder " + cache : "the graphics driver's cache folder " + folder;
        const std::string why = room.writable ? fmt::format("has only {} KB free", room.freeBytes / 1024)
                                              : std::string("cannot be written");
        return printProblem(fmt::format("{} {}; no programs are kept in this game", named, why));
    }
    holdDriverIndex();  // that of an earlier game, before the driver maps it again
}

void CacheFolder::holdDriverIndex() {
    const std::string folder = driverFolder();
    if (folder.empty()) return;
    const int file = open((folder + "/index").c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (file < 0) return;  // none made: the driver keeps no cache here after all
    struct stat status = {};
    // Pages of the index that the driver has not touched take no room until it does, which a full disk refuses with
    // SIGBUS. Where they cannot be held here (a disk that filled since prepare looked, or a file system that cannot
    // allocate ahead), nothing more can be done once the driver has the index mapped.
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_blocks * 512 < status.st_size) {
        fallocate(file, FALLOC_FL_KEEP_SIZE, 0, status.st_size);
    }
    close(file);
}

std::string CacheFolder::programsFolder() {
    if (const auto* choice = existingSingleton<CacheChoice>(); choice && choice->keepsNothing) return {};
    const std::string cache = userCache();
    return cache.empty() ? cache : cache + "/trundlax/programs";
}

std::string CacheFolder::driverFolder() {
    if (isOn(driverCacheOff) || isOn("MESA_GLSL_CACHE_DISABLE")) return {};
    const char* chosen = variable("MESA_SHADER_CACHE_DIR");
    if (!chosen) chosen = variable("MESA_GLSL_CACHE_DIR");
    const std::string base = chosen ? std::string(chosen) : userCache();
    return base.empty() ? base : base + "/mesa_shader_cache";
}

}  // namespace trx

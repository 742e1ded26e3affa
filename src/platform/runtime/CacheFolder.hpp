#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace trx {

/// What a disk offers a folder: the bytes free to this user, and whether the folder can be written.
struct DiskRoom {
    std::uintmax_t freeBytes = 0;
    bool writable = false;
};

/// Of the folder, or where it is not made yet, of the nearest folder above it, in which it would be made.
DiskRoom diskRoomOf(const std::string& folder);

/// The user's cache folder, where the game keeps its linked programs and the graphics driver keeps the code that it
/// builds from them, both only to spare work at a later start. The driver maps a file of 1.25 MB there, the index of
/// its cache, and a disk that cannot hold the pages of that file kills the process with SIGBUS where the driver first
/// touches one, at every start. So where either folder's disk has too little room or cannot be written, nothing is
/// kept: that costs only the compiling.
class CacheFolder {
public:
    /// Less room than this keeps nothing: the driver's index whole, with room to spare for its code and our programs,
    /// which take some 300 KB in a game.
    static constexpr std::uintmax_t roomNeeded = std::uintmax_t{4} << 20;

    /// Looks at the folders before the graphics driver is loaded, which reads its settings from the environment. Where
    /// the game's or the driver's folder has less than `roomNeeded` free or cannot be written, it turns the driver's
    /// disk cache off for this process and keeps no programs, which it says in one line. Else it holds the driver's
    /// index whole where an earlier game left one.
    static void prepare(const std::function<DiskRoom(const std::string&)>& roomOf = diskRoomOf);
    /// Holds the index of the driver's cache whole on disk, once the driver has made it, so that a disk that fills in
    /// play costs only the code that the driver cannot keep after that.
    static void holdDriverIndex();

    /// Where linked programs are kept: `$XDG_CACHE_HOME/trundlax/programs`, else `~/.cache/trundlax/programs`. Empty
    /// where the user has no cache folder or prepare found no room there.
    static std::string programsFolder();
    /// Where the driver keeps its cache; empty where the user has turned it off, or prepare did.
    static std::string driverFolder();
};

}  // namespace trx

#pragma once

#include <string>

namespace trx {

/// A file that says that this process is at some work. It is locked for as long as the mark lives, and the lock ends
/// with the process however that ends, so that another process tells a mark left by one that died or was killed from
/// the mark of one that is still at it.
class LiveMark {
public:
    /// Makes and locks the file; an IOError if that cannot be done.
    explicit LiveMark(std::string path);
    LiveMark(const LiveMark&) = delete;
    LiveMark& operator=(const LiveMark&) = delete;
    /// Removes the file.
    ~LiveMark();

    /// Whether `path` is a mark whose process has ended. False for a mark that a living process holds, and for a path
    /// where nothing stands; true for anything else there, which no process holds either.
    static bool isLeftOver(const std::string& path);

private:
    std::string _path;
    int _file;
};

}  // namespace trx

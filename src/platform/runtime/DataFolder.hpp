#pragma once

#include <string>

namespace trx {

/// The folder of the user's own files, held for one game at a time.
class DataFolder {
public:
    /// Creates and locks the folder; an empty path stands for `$XDG_DATA_HOME/trundlax`.
    /// Throws an IOError that says why if it cannot be made, is no folder, cannot be written or another game holds it.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& path() const { return _path; }

private:
    std::string _path;
    int _lockFile = -1;
};

}  // namespace trx

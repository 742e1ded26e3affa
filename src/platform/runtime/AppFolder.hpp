#pragma once

#include "platform/core/Callback.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trx {

/// The application's read-only files: the folder `assets` beside the executable. Paths are relative to it, with "/".
class AppFolder {
public:
    struct Entry {
        std::string name;
        bool isFolder = false;
    };

    static AppFolder& getInstance();

    AppFolder();

    const std::string& root() const { return _root; }
    void setRoot(std::string folder) { _root = std::move(folder); }
    /// The full path, for libraries that open files themselves.
    std::string resolve(std::string_view path) const;

    bool exists(std::string_view path) const;
    /// Sorted by name; empty if there is no such folder.
    std::vector<Entry> list(std::string_view folder) const;

    /// The file's bytes. Throws an IOError that names it.
    std::string read(std::string_view path) const;
    /// Hands over the bytes on a later turn; none if the file cannot be read.
    void readLater(std::string_view path, Callback<const std::optional<std::string>&> onComplete);

private:
    Owner _reads;
    std::string _root;
};

/// The bytes of any file. Throws an IOError that names it.
std::string readFile(const std::string& path);

}  // namespace trx

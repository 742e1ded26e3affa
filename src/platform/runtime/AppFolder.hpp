#pragma once

#include "platform/core/Callback.hpp"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trx {

inline constexpr std::size_t anySize = std::numeric_limits<std::size_t>::max();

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
    /// Hands over the bytes on a later turn; none if the file cannot be read, and then why not, in a line that names
    /// it.
    void readLater(std::string_view path, Callback<const std::optional<std::string>&, const std::string&> onComplete,
                   std::size_t largest = anySize);

private:
    Owner _reads;
    std::string _root;
};

/// The bytes of a regular file of at most `largest` bytes. Throws an IOError that names it.
std::string readFile(const std::string& path, std::size_t largest = anySize);

}  // namespace trx

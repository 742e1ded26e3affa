#pragma once

#include <string>
#include <string_view>

namespace trx {

/// A new, empty folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return _path; }
    std::string operator/(std::string_view name) const { return _path + '/' + std::string(name); }
    /// Writes a file, making the folders above it, and gives its full path.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::string _path;
};

}  // namespace trx

#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

/// A failure that names the file to mend.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

}  // namespace bake

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

/// Writes through a temporary file and a rename, so that another process sees all of the file or none of it.
void writeFile(const fs::path& file, std::string_view bytes);

/// Leaves the file and its date alone when it already holds these bytes.
void updateFile(const fs::path& file, std::string_view bytes);

}  // namespace bake

/*
 * Reads and writes whole files as bytes, and turns a file that cannot be opened or written into a
 * BakeError that names it.
 */
#include "Files.hpp"

#include "BakeError.hpp"

#include <fmt/format.h>

#include <fstream>
#include <random>
#include <sstream>

namespace bake {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(file, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(fs::absolute(file).parent_path());
    // The random suffix keeps simultaneous writers apart, and the shared folder keeps the rename
    // within one file system.
    const fs::path temporary = fmt::format("{}.{:08x}.tmp", file.string(), std::random_device{}());
    std::ofstream out(temporary, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may show only now.
    out.close();
    if (!out) {
        fs::remove(temporary);
        throw BakeError(file, "cannot be written");
    }
    fs::rename(temporary, file);
}

void updateFile(const fs::path& file, std::string_view bytes) {
    if (!fs::exists(file) || readFile(file) != bytes) writeFile(file, bytes);
}

}  // namespace bake

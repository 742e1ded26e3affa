/*
 * Makes a uniquely named folder under the system's temporary one, writes files into it and deletes
 * it on destruction.
 */
#include "harness/support/TemporaryFolder.hpp"

#include "platform/core/Errors.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace trx {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "trundlax-XXXXXX") {
    // mkdtemp replaces the X's in place, so _path then holds the real name.
    if (!mkdtemp(_path.data())) throw IOError("cannot create " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw out of the destructor.
    fs::remove_all(_path, ignored);
}

std::string TemporaryFolder::write(std::string_view name, std::string_view bytes) const {
    const std::string file = *this / name;
    fs::create_directories(fs::path(file).parent_path());
    // Flushing before the test lets a failed write show here.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) throw IOError("cannot write " + file);
    return file;
}

}  // namespace trx

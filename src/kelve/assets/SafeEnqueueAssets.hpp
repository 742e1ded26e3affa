#pragma once

#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

#include <string>
#include <vector>

namespace trx {

/// Tries to read a list of files, one after the other, and reports which of them are there.
class SafeEnqueueAssets : public Object {
public:
    SafeEnqueueAssets(std::string path, std::vector<std::string> names, std::string fileExtension);

    void start();

    /// A file's location, and whether it could be read.
    Signal<const std::string&, bool> onFileChecked_Sig;
    Signal<SafeEnqueueAssets&> onComplete_Sig;

private:
    void check(std::size_t index);

    std::string _path;
    std::vector<std::string> _names;
    std::string _fileExtension;
};

}  // namespace trx

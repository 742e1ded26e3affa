#pragma once

#include "Files.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace bake {

/// Files named by a hash of everything they were made from. Any number of threads and builds may share one folder.
class Cache {
public:
    explicit Cache(const fs::path& folder) : _folder(folder) {}

    static std::string hash(std::string_view bytes);

    /// The file that holds the product of `recipe`; `make` is called only when there is none yet.
    fs::path obtain(std::string_view recipe, const std::function<std::string()>& make) const;

private:
    fs::path _folder;
};

}  // namespace bake

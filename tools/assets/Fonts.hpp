#pragma once

#include "Cache.hpp"

#include <string>

namespace bake {

/// Makes the WOFF files of a folder the only fonts that pictures can use, so that text looks alike on every machine.
/// Call it before anything is drawn. Returns a text that changes whenever the fonts do.
std::string installFonts(const fs::path& folder, const Cache& cache);

}  // namespace bake

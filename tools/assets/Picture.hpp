#pragma once

#include "Files.hpp"

#include <string>

namespace bake {

/// One finished picture: plain SVG with its variables, includes and placed pictures resolved.
struct Picture {
    std::string name;
    fs::path source;
    std::string svg;
    double width = 0;  ///< in points
    double height = 0;
};

}  // namespace bake

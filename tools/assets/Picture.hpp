#pragma once

#include "Files.hpp"

#include <optional>
#include <string>
#include <utility>

namespace bake {

/// One finished picture: plain SVG with its variables, includes and placed pictures resolved.
struct Picture {
    std::string name;
    fs::path source;
    std::string svg;
    double width = 0;  ///< in points
    double height = 0;
    /// A frame's room for content, as its <?picture?> declares it with `free-rim` and `free-corners`: the band along
    /// every edge and the square at each corner (its screws) that content keeps clear of, in points. Empty for others.
    std::optional<std::pair<double, double>> free;
};

}  // namespace bake

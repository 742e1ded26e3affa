#pragma once

#include "platform/core/Geometry.hpp"

#include <string>
#include <vector>

namespace trx {

/// A picture of the window.
struct Snapshot {
    int width = 0;
    int height = 0;
    /// Row by row from the top.
    std::vector<Color> pixels;

    Color at(int x, int y) const { return pixels.at(y * width + x); }
    /// Throws an IOError that names the file.
    void savePng(const std::string& path) const;
};

}  // namespace trx

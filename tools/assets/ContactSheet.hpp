#pragma once

#include "Bitmap.hpp"
#include "Picture.hpp"

#include <string>
#include <vector>

namespace bake {

/// The pictures in rows, each in a faint frame with its name below, on a background of any SVG colour.
Bitmap contactSheet(const std::vector<Picture>& pictures, double scale, const std::string& background);

}  // namespace bake

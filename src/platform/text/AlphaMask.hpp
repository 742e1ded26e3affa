#pragma once

#include <cstdint>
#include <vector>

namespace trx {

/// Coverage, 0 to 255, of a rectangle of pixels.
struct AlphaMask {
    AlphaMask() = default;
    AlphaMask(int left, int top, int width, int height);

    bool empty() const { return values.empty(); }
    std::uint8_t* row(int y) { return values.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const std::uint8_t* row(int y) const { return values.data() + static_cast<std::ptrdiff_t>(y) * width; }

    /// Adds the coverage of `other`, moved by (x, y). It must then lie within this mask.
    void add(const AlphaMask& other, int x, int y);
    /// One pass of a box blur, reaching that many whole pixels to either side.
    void blur(int reachX, int reachY);

    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
};

}  // namespace trx

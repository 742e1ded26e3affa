#pragma once

#include <array>

namespace trx {

/// A map of straight colours, each channel 0 to 1. Four rows (red, green, blue, alpha) of four factors and an offset.
struct ColorMatrix {
    std::array<double, 20> values{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    /// `first`, then this.
    ColorMatrix operator*(const ColorMatrix& first) const;
    bool operator==(const ColorMatrix&) const = default;
};

}  // namespace trx

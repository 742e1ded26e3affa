#pragma once

#include "platform/core/Geometry.hpp"

#include <vector>

namespace trx {

/// A glow or, with a distance, a drop shadow. It is drawn behind the text and behind the filters before it. A glow that
/// is opaque and at least twice overdriven is meant as an outline, and is drawn as an exact one.
struct TextFilter {
    Color color = 0x000000;
    double alpha = 1;
    /// The widths of one box-blur pass.
    double blurX = 4;
    double blurY = 4;
    /// Multiplies the blurred coverage.
    double strength = 1;
    /// The number of blur passes.
    int quality = 1;
    double distance = 0;
    /// In degrees, clockwise from the right.
    double angle = 45;

    bool operator==(const TextFilter&) const = default;
};

using TextFilters = std::vector<TextFilter>;

}  // namespace trx

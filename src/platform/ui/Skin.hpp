#pragma once

#include "platform/core/Geometry.hpp"

#include <optional>

namespace trx {
class Renderer;
}

namespace trx::ui {

/// A rounded rectangle of any size, shaded from top to bottom. All skins share one texture, so they batch.
struct Skin {
    Color top = 0;
    Color bottom = top;
    /// Limited to half of the shorter side.
    double radius = 0;
    /// One point wide, inside the rectangle.
    std::optional<Color> border{};
    double alpha = 1;

    void draw(Renderer& renderer, const Rectangle& rectangle, double opacity = 1) const;
};

}  // namespace trx::ui

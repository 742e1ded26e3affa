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

/// A small open arrowhead around `centre`. At an angle of 0 it points to the right.
void drawChevron(Renderer& renderer, Point centre, double radians, Color color);

}  // namespace trx::ui

/*
 * Draws skins from one texture of white discs, which the vertex colours tint. Skin::draw moves the
 * rectangle onto whole pixels and calls fill once, or twice for a border; fill picks a disc by the
 * radius in pixels and spreads it over up to nine quads. drawChevron makes its two strokes with
 * the same fill.
 */
#include "platform/ui/Skin.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>

namespace trx::ui {

namespace {

/// A white disc for every whole radius in pixels, side by side, so that corners are smooth at any size.
class Discs {
public:
    static constexpr int largest = 24;
    // Leaves a pixel on each side of the largest disc: 50 for a radius of 24. The soft edge
    // reaches half a pixel past the radius, so it stays out of the next cell.
    static constexpr int cell = 2 * largest + 2;

    Discs() {
        Bitmap bitmap(cell * largest, cell);
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                const int radius = x / cell + 1;
                const double distance = (Point{x + 0.5, y + 0.5} - centreOf(radius)).length();
                // Coverage falls from 1 to 0 across one pixel: for a radius of 4 it is 1 up to a
                // distance of 3.5, a half at 4, and 0 from 4.5.
                bitmap.at(x, y) = Pixel::of(0xFFFFFF, std::clamp(radius + 0.5 - distance, 0.0, 1.0));
            }
        }
        texture = Texture::fromBitmap(bitmap, {.name = "control skins"});
    }

    /// `side` is -1, 0 or 1 on each axis: the disc's edge, its centre, its other edge.
    static Point texCoord(int radius, Point side) {
        const Point pixel = centreOf(radius) + side * radius;
        return {pixel.x / (cell * largest), pixel.y / cell};
    }

    Ref<Texture> texture;

private:
    static Point centreOf(int radius) { return {(radius - 0.5) * cell, cell / 2.0}; }
};

Color mix(Color from, Color to, double share) {
    Color result = 0;
    // The channels are blended one by one, so that none carries into the next.
    for (const int shift : {0, 8, 16}) {
        result |= static_cast<Color>(std::lround(std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, share))) << shift;
    }
    return result;
}

/// Moves the edges onto whole pixels, if the rectangle is drawn upright and unscaled.
Rectangle snapped(const Renderer& renderer, const Rectangle& rectangle) {
    const Matrix& matrix = renderer.transform();
    if (matrix != Matrix::translation(matrix.tx, matrix.ty)) return rectangle;
    const double density = renderer.pixelsPerPoint();
    const auto snap = [density](double at, double shift) {
        // The shift is taken off again after the rounding, so the result stays in local space. At
        // a density of 2 and no shift, 10.3 becomes 10.5.
        return std::round((at + shift) * density) / density - shift;
    };
    const Point corner{snap(rectangle.x, matrix.tx), snap(rectangle.y, matrix.ty)};
    // Snapping the far edges rather than the size keeps rectangles that share an edge flush.
    return {corner.x, corner.y, snap(rectangle.right(), matrix.tx) - corner.x,
            snap(rectangle.bottom(), matrix.ty) - corner.y};
}

/// Nine quads: a disc's quarters in the corners, and its middle lines stretched between them.
void fill(Renderer& renderer, const Rectangle& area, const Skin& skin, double alpha) {
    // Also keeps tintAt from dividing by a height of 0.
    if (area.empty()) return;
    const double radius = std::clamp(skin.radius, 0.0, std::min(area.width, area.height) / 2);
    // A radius of 4 at a density of 2 takes disc 8; beyond 24 pixels the largest disc is
    // stretched. With no radius only the middle quad is left, and it samples the solid centre of a
    // disc.
    const int disc = radius > 0 ? std::clamp<int>(std::lround(radius * renderer.pixelsPerPoint()), 2, Discs::largest)
                                : Discs::largest;
    const std::array xs{area.x, area.x + radius, area.right() - radius, area.right()};
    const std::array ys{area.y, area.y + radius, area.bottom() - radius, area.bottom()};
    constexpr std::array sides{-1.0, 0.0, 0.0, 1.0};
    const auto tintAt = [&](double y) {
        return Pixel::of(mix(skin.top, skin.bottom, (y - area.y) / area.height), alpha);
    };
    const auto uv = [&](std::size_t i, std::size_t j) { return Discs::texCoord(disc, {sides[i], sides[j]}); };

    for (std::size_t j = 0; j < 3; ++j) {
        const Pixel upper = tintAt(ys[j]);
        const Pixel lower = tintAt(ys[j + 1]);
        for (std::size_t i = 0; i < 3; ++i) {
            const Rectangle part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (part.empty()) continue;
            renderer.drawQuad(Renderer::cornersOf(part), singleton<Discs>().texture,
                              {uv(i, j), uv(i + 1, j), uv(i, j + 1), uv(i + 1, j + 1)}, {upper, upper, lower, lower});
        }
    }
}

}  // namespace

void Skin::draw(Renderer& renderer, const Rectangle& rectangle, double opacity) const {
    const Rectangle area = snapped(renderer, rectangle);
    if (!border) return fill(renderer, area, *this, alpha * opacity);

    const double density = renderer.pixelsPerPoint();
    // A whole number of pixels: one at a density of 1.5, two at 2.5.
    const double line = std::max(1.0, std::floor(density)) / density;
    fill(renderer, area, {.top = *border, .radius = radius}, alpha * opacity);
    // Covers all but the rim of the border's shape. The smaller radius keeps both curves
    // concentric, and fill raises a negative one to 0.
    fill(renderer, area.inflated(-line, -line), {top, bottom, radius - line}, alpha * opacity);
}

void drawChevron(Renderer& renderer, Point centre, double radians, Color color) {
    constexpr double arm = 6;
    constexpr double thickness = 1.8;
    const Matrix outer = renderer.transform();
    for (const double side : {-1.0, 1.0}) {
        renderer.setTransform(outer * Matrix::translation(centre.x, centre.y) * Matrix::rotation(radians) *
                              Matrix::translation(arm / 3, 0) * Matrix::rotation(side * pi / 4));
        // The radius is cut to half the thickness, which puts the centre of the right end's curve
        // on the origin. Both strokes turn about that point, so they meet in one round tip.
        const Rectangle stroke{thickness / 2 - arm, -thickness / 2, arm, thickness};
        fill(renderer, stroke, {.top = color, .radius = thickness}, 1);
    }
    renderer.setTransform(outer);
}

}  // namespace trx::ui

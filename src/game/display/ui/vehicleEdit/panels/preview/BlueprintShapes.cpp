/*
 * Turns collision geometry into images for the blueprint. Sizes are in the vehicle's units; large
 * shapes are drawn on a smaller texture and the image is scaled up again by the same factor,
 * called coarseness. Each image's pivot stands for the part's origin, so that images can be placed
 * and rotated together around it. Shapes that are too small or not finite give an empty list.
 */
#include "game/display/ui/vehicleEdit/panels/preview/BlueprintShapes.hpp"

#include "game/objects/vehicle/definitions/geometry/GeometryDefinition.hpp"
#include "kelve/utils/RenderUtils.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/physics/Polygon.hpp"

#include <algorithm>

namespace trx {

namespace blueprint {

namespace {

constexpr double lineThickness = 3;
constexpr double polygonLineThickness = 6;  // its outer half is cut off along the texture's edges
constexpr Color pieceColor = 0x800080;
constexpr double largestTexture = 600;

/// How many units one point of a texture stands for. A shape may be 20000 units across, which no texture can be.
double coarsenessFor(double extent) {
    // An extent of 600 gives 1, and 20000 gives 34, which makes a texture about 588 points wide.
    // It never drops below 1, so small shapes are not enlarged.
    return std::max(1.0, std::ceil(extent / largestTexture));
}

ShapeStyle outline(double thickness, double coarseness) {
    // Dividing keeps the line's width after scaling: 3 units at coarseness 2 are 1.5 points. At 34
    // it would be under 0.1, so it is held at 1. Zero means no line.
    const double line = thickness > 0 ? std::max(1.0, thickness / coarseness) : 0;
    return {.fillAlpha = 0, .lineThickness = line, .lineColor = 0xFFFFFF};
}

/// `corner` is where the texture's top left corner goes.
Images place(Ref<Texture> texture, Point corner, double coarseness) {
    const auto image = make<Image>(std::move(texture));
    // With the corner at (-50, -20) and coarseness 2 the pivot is (25, 10); scaling by 2 then puts
    // the top left corner back at (-50, -20).
    image->setPivot(-corner.x / coarseness, -corner.y / coarseness);
    image->setScale(coarseness);
    return {image};
}

bool drawable(Point size) {
    // A NaN fails the comparisons, and infinity fails isfinite. Negative sizes, as from swapped
    // corners, are rejected too.
    return size.x >= 1 && size.y >= 1 && std::isfinite(size.x + size.y);
}

Images circle(Point centre, double radius, double thickness) {
    if (!drawable({radius, radius})) return {};
    const double coarseness = coarsenessFor(2 * radius);
    return place(RenderUtils::getCircleTexture(toInt32(radius / coarseness), outline(thickness, coarseness)),
                 centre - Point{radius, radius}, coarseness);
}

Images rectangle(Point corner, Point size) {
    if (!drawable(size)) return {};
    const double coarseness = coarsenessFor(std::max(size.x, size.y));
    const Point texels = size / coarseness;
    return place(RenderUtils::getRectTexture(toInt32(texels.x), toInt32(texels.y), outline(lineThickness, coarseness)),
                 corner, coarseness);
}

Images convexPolygon(std::vector<Point> vertices, Point offset, bool filled) {
    // Needs at least one vertex, as minmax is undefined for an empty range.
    const auto [left, right] = std::ranges::minmax(vertices, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(vertices, {}, &Point::y);
    const Point size{right.x - left.x, bottom.y - top.y};
    if (!drawable(size)) return {};
    const double coarseness = coarsenessFor(std::max(size.x, size.y));
    for (Point& vertex : vertices) vertex = vertex / coarseness;
    const ShapeStyle style = filled ? ShapeStyle{.fillColor = pieceColor} : outline(polygonLineThickness, coarseness);
    // The texture offset is computed from the reduced vertices, so it is multiplied back into
    // units.
    return place(RenderUtils::getPolygonTexture(vertices, style),
                 offset + RenderUtils::getPolygonTextureOffset(vertices) * coarseness, coarseness);
}

Images polygon(const std::vector<Point>& vertices, Point offset) {
    // A valid polygon is drawn as a single outline. Any other is split, and its pieces are filled
    // in a different colour, which makes the split visible.
    if (physics::testPolygon(vertices) == physics::PolygonValidity::Valid)
        return convexPolygon(vertices, offset, false);
    Images pieces;
    for (const auto& piece : physics::decomposePolygon(vertices)) {
        for (const auto& image : convexPolygon(piece, offset, true)) pieces.push_back(image);
    }
    return pieces;
}

}  // namespace

Images shape(const GeometryDefinition& shape) {
    if (const auto* round = dynamic_cast<const CircleDef*>(&shape))
        return circle(shape.offset, round->radius, lineThickness);
    if (const auto* box = dynamic_cast<const RectangleDef*>(&shape)) {
        return rectangle(box->topLeft + shape.offset, box->botRight - box->topLeft);
    }
    if (const auto* corners = dynamic_cast<const PolygonDef*>(&shape))
        return polygon(corners->vertices(), shape.offset);
    return {};
}

Images ring(double innerRadius, double outerRadius) {
    // The gap between the radii becomes the line's thickness: 40 and 50.5 give 10. A gap below 1
    // gives no line.
    return circle({}, outerRadius, std::trunc(outerRadius - innerRadius));
}

Images bar(double from, double to, double radians) {
    // Covers y from -1 to 2 along the x axis before it is turned about the origin. Nothing is
    // drawn if `to` exceeds `from` by less than 1.
    Images images = rectangle({from, -1}, {to - from, lineThickness});
    for (const auto& image : images) image->setRotation(radians);
    return images;
}

}  // namespace blueprint

}  // namespace trx

/*
 * Builds circles and polygons as plain values, checks whether they can be simulated, and moves and
 * measures them; the rectangle factories all end in polygon(), and no factory checks its input,
 * which is left to valid().
 */
#include "platform/physics/Shape.hpp"

#include "platform/physics/Polygon.hpp"

#include <algorithm>

namespace trx::physics {

Shape Shape::circle(double radius, Point center, const Material& material) {
    return {.kind = Kind::Circle, .center = center, .radius = radius, .material = material};
}

Shape Shape::polygon(std::vector<Point> vertices, const Material& material) {
    return {.kind = Kind::Polygon, .vertices = std::move(vertices), .material = material};
}

Shape Shape::rectangle(const Rectangle& r, const Material& material) {
    return polygon({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}, material);
}

Shape Shape::box(double width, double height, const Material& material) {
    return rectangle({-width / 2, -height / 2, width, height}, material);
}

bool Shape::valid() const {
    if (kind == Kind::Polygon) return testPolygon(vertices) == PolygonValidity::Valid;
    // NaN fails these comparisons, so such a circle is invalid.
    constexpr double smallest = 1e-3, largest = 1e9;
    return radius >= smallest && radius < largest && center.length() < largest;
}

void Shape::translate(Point offset) {
    if (kind == Kind::Circle) center += offset;
    for (Point& vertex : vertices) vertex += offset;
}

Rectangle Shape::bounds(Point position, double rotation) const {
    // A polygon without vertices is caught here as well, since front() below needs at least one.
    if (kind == Kind::Circle || vertices.empty()) {
        const Point middle = position + center.rotated(rotation);
        return {middle.x - radius, middle.y - radius, 2 * radius, 2 * radius};
    }
    // Starts from a real vertex, because starting from zero would stretch the result to the
    // world's origin. A 2 by 2 box turned by 45 degrees comes out about 2.83 wide.
    Point least = position + vertices.front().rotated(rotation);
    Point most = least;
    for (Point vertex : vertices) {
        vertex = position + vertex.rotated(rotation);
        least = {std::min(least.x, vertex.x), std::min(least.y, vertex.y)};
        most = {std::max(most.x, vertex.x), std::max(most.y, vertex.y)};
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

}  // namespace trx::physics

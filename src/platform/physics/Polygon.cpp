/*
 * Sorts outlines into valid, concave, self-crossing and degenerate ones, and cuts concave ones
 * into convex pieces. Both public functions work on what cornersOf() leaves, because the later
 * checks read a negative bend as a dent, which holds for clockwise order. Decomposition clips off
 * ears as triangles, then merges neighbours again wherever the result stays convex.
 */
#include "platform/physics/Polygon.hpp"

#include <algorithm>
#include <optional>

namespace trx::physics {

namespace {

using Outline = std::vector<Point>;

constexpr double tolerance = 1e-6;  // an area or a distance below this is none
constexpr double farthest = 1e9;

/// Positive where the way from a over b to c bends clockwise, zero where it is straight.
int bend(Point a, Point b, Point c) {
    // The cross product is twice the area of the triangle abc, so tiny bends count as straight:
    // two sides of 0.0005 at a right angle give 2.5e-7, below the tolerance.
    const double area = (b - a).cross(c - b);
    return (area > tolerance) - (area < -tolerance);
}

Point before(const Outline& outline, std::size_t index) {
    // Adds the size first, since 0 - 1 would wrap around in unsigned arithmetic; index 0 of 4
    // gives 3.
    return outline[(index + outline.size() - 1) % outline.size()];
}

Point after(const Outline& outline, std::size_t index) {
    return outline[(index + 1) % outline.size()];
}

int bendAt(const Outline& outline, std::size_t index) {
    return bend(before(outline, index), outline[index], after(outline, index));
}

/// Without repeated points and those in the middle of a straight edge, running clockwise.
Outline cornersOf(std::span<const Point> vertices) {
    Outline outline(vertices.begin(), vertices.end());
    for (std::size_t i = 0; i < outline.size() && outline.size() > 2;) {
        const Point in = outline[i] - before(outline, i);
        const Point out = after(outline, i) - outline[i];
        // Where the path doubles back there is no bend either, but the dot product is negative, so
        // the point stays for the later checks to find.
        if (in.length() < tolerance || (bendAt(outline, i) == 0 && in.dot(out) > 0)) {
            outline.erase(outline.begin() + i);
            i = 0;
        } else {
            ++i;
        }
    }
    double area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        area += (outline[i] - outline[0]).cross(after(outline, i) - outline[0]);
    }
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

bool liesOn(Point point, Point a, Point b) {
    return bend(a, point, b) == 0 && (point - a).dot(b - point) >= 0;
}

bool edgesMeet(Point a, Point b, Point c, Point d) {
    // Here each edge has its ends strictly on opposite sides of the other. Touching, or overlap
    // along one line, gives a zero and is left to liesOn().
    if (bend(a, b, c) * bend(a, b, d) < 0 && bend(c, d, a) * bend(c, d, b) < 0) return true;
    return liesOn(a, c, d) || liesOn(b, c, d) || liesOn(c, a, b) || liesOn(d, a, b);
}

bool touchesItself(const Outline& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const std::size_t end = outline.size() - (i == 0 ? 1 : 0);  // the last edge is the first one's neighbour
        for (std::size_t j = i + 2; j < end; ++j) {
            if (edgesMeet(outline[i], after(outline, i), outline[j], after(outline, j))) return true;
        }
    }
    return false;
}

// Needs an outline that does not cross itself: a five-pointed star drawn in one stroke bends the
// same way at each tip and would pass.
bool isConvex(const Outline& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (bendAt(outline, i) < 0) return false;
    }
    return true;
}

bool isFlat(const Outline& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (bendAt(outline, i) != 0) return false;
    }
    return true;
}

/// A corner whose triangle lies wholly inside the outline.
bool isEar(const Outline& outline, std::size_t index) {
    const Point a = before(outline, index), b = outline[index], c = after(outline, index);
    // Points on the triangle's border count as inside, so no cut runs through another corner.
    return bend(a, b, c) > 0 && std::ranges::none_of(outline, [&](Point p) {
               return p != a && p != b && p != c && bend(a, b, p) >= 0 && bend(b, c, p) >= 0 && bend(c, a, p) >= 0;
           });
}

std::vector<Outline> triangulate(Outline outline) {
    std::vector<Outline> triangles;
    for (std::size_t i = 0; i < outline.size() && outline.size() > 2;) {
        if (isEar(outline, i)) {
            triangles.push_back({before(outline, i), outline[i], after(outline, i)});
            outline.erase(outline.begin() + i);
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

/// Both as one, if they share an edge and the result is convex.
std::optional<Outline> joined(const Outline& a, const Outline& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Both run clockwise, so a shared edge has opposite directions in them.
            if (a[i] != after(b, j) || after(a, i) != b[j]) continue;
            Outline both;
            // Leaves out a[i] and b[j], which the other piece supplies: two triangles make four
            // corners.
            for (std::size_t k = 1; k < a.size(); ++k) both.push_back(a[(i + k) % a.size()]);
            for (std::size_t k = 1; k < b.size(); ++k) both.push_back(b[(j + k) % b.size()]);
            if (isConvex(both)) return both;
        }
    }
    return std::nullopt;
}

}  // namespace

PolygonValidity testPolygon(std::span<const Point> vertices) {
    // NaN fails the comparison too, so it is turned away here.
    if (!std::ranges::all_of(vertices, [](Point p) { return p.length() < farthest; })) {
        return PolygonValidity::Degenerate;
    }
    const Outline outline = cornersOf(vertices);
    if (outline.size() < 3 || isFlat(outline)) return PolygonValidity::Degenerate;
    if (touchesItself(outline)) return PolygonValidity::SelfIntersecting;
    return isConvex(outline) ? PolygonValidity::Valid : PolygonValidity::Concave;
}

std::vector<std::vector<Point>> decomposePolygon(std::span<const Point> vertices) {
    const PolygonValidity validity = testPolygon(vertices);
    if (validity == PolygonValidity::Valid) return {cornersOf(vertices)};
    if (validity != PolygonValidity::Concave) return {};

    // Cut into triangles, then drop every cut that is not needed to keep the pieces convex.
    std::vector<Outline> pieces = triangulate(cornersOf(vertices));
    // An L through (0,0), (2,0), (2,1), (1,1), (1,2), (0,2) arrives as four triangles and leaves
    // as two pieces of four corners.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            if (auto both = joined(pieces[i], pieces[j])) {
                pieces[i] = std::move(*both);
                pieces.erase(pieces.begin() + j);
                // The grown piece may fit one that was refused before, so the search resumes at i
                // + 1.
                j = i;
            }
        }
    }
    // Merging can leave corners in the middle of a straight edge. They stay until now because
    // joined() finds shared edges by their exact ends.
    for (Outline& piece : pieces) piece = cornersOf(piece);
    return pieces;
}

}  // namespace trx::physics

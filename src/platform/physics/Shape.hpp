#pragma once

#include "platform/core/Geometry.hpp"

#include <cstdint>
#include <vector>

namespace trx::physics {

/// What a shape is made of. Two frictions meet as their geometric mean, two elasticities as their plain mean.
struct Material {
    double elasticity = 0;
    double dynamicFriction = 1;
    double staticFriction = 2;
    double density = 1;  ///< mass per 1000 square units
    double rollingFriction = 0.001;

    bool operator==(const Material&) const = default;
};

/// Two shapes meet when the group of each has a bit in common with the mask of the other. The sensor pair decides
/// where either shape is a sensor, the collision pair everywhere else.
struct Filter {
    static constexpr std::uint32_t everything = 0xFFFFFFFF;

    std::uint32_t collisionGroup = 1;
    std::uint32_t collisionMask = everything;
    std::uint32_t sensorGroup = 1;
    std::uint32_t sensorMask = everything;

    constexpr bool collidesWith(const Filter& other) const {
        return (collisionGroup & other.collisionMask) && (other.collisionGroup & collisionMask);
    }
    constexpr bool senses(const Filter& other) const {
        return (sensorGroup & other.sensorMask) && (other.sensorGroup & sensorMask);
    }
    bool operator==(const Filter&) const = default;
};

/// A circle or a convex polygon in its body's frame. It is a plain value: a body keeps a copy.
struct Shape {
    enum class Kind { Circle, Polygon };

    static Shape circle(double radius, Point center = {}, const Material& material = {});
    /// The vertices may run either way round. Split a concave outline with decomposePolygon() first.
    static Shape polygon(std::vector<Point> vertices, const Material& material = {});
    static Shape rectangle(const Rectangle& rectangle, const Material& material = {});
    /// A rectangle centred on the body's origin.
    static Shape box(double width, double height, const Material& material = {});

    /// Whether it is finite, convex and has an area. A body keeps any other shape, but as one that does nothing.
    bool valid() const;
    void translate(Point offset);
    /// The upright rectangle around the shape once it is turned by `rotation` and moved by `position`.
    Rectangle bounds(Point position = {}, double rotation = 0) const;

    Kind kind = Kind::Circle;
    Point center;                 ///< of a circle
    double radius = 0;            ///< of a circle
    std::vector<Point> vertices;  ///< of a polygon
    Material material;
    Filter filter;
    bool sensor = false;  ///< reports overlaps and pushes nothing
};

}  // namespace trx::physics

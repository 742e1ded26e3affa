#pragma once

#include "platform/core/Geometry.hpp"

#include <array>
#include <cstdint>

namespace trx::physics {

class Body;

/// A mark that bodies carry so that listeners can pick their contacts. There are 32, told apart by their number.
class ContactTag {
public:
    explicit constexpr ContactTag(int number) : _bit(std::uint32_t{1} << number) {}
    constexpr std::uint32_t bit() const { return _bit; }

private:
    std::uint32_t _bit;
};

enum class ContactPhase {
    Begin,
    Ongoing,  ///< after every step at whose end the shapes touch, the first included
    End,      ///< follows every begin, also when a partner has been removed or disposed meanwhile
};

/// The meeting of two shapes during one step. Two bodies that touch with several shapes have several contacts.
struct Contact {
    /// For a listener, the carriers of its first and second tag. For a body's own signals, that body and its partner.
    /// Never null.
    Body* body1 = nullptr;
    Body* body2 = nullptr;
    bool sensor = false;  ///< an overlap with a sensor, which has no impulse

    int pointCount = 0;
    std::array<Point, 2> points{};  ///< in the world, as last seen
    Point normal;                   ///< a unit vector from body1 towards body2

    Point impulse;              ///< given to body2 over the whole step
    double angularImpulse = 0;  ///< the rolling-friction couple given to body2

    /// The length of the impulse with its angular member.
    double impact() const { return std::sqrt(impulse.dot(impulse) + angularImpulse * angularImpulse); }
    /// The same contact, seen from the other body.
    Contact swapped() const { return {body2, body1, sensor, pointCount, points, -normal, -impulse, -angularImpulse}; }
};

}  // namespace trx::physics

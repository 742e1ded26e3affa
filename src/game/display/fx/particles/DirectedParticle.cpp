/*
 * Moves a thrown particle one frame at a time by its fading power, its growing fall and an outside
 * drift. The heading goes back to the caller, which decides whether to turn the image.
 */
#include "game/display/fx/particles/DirectedParticle.hpp"

#include "game/display/EmptyImage.hpp"
#include "game/display/fx/math/MathGeometric.hpp"
#include "platform/core/Random.hpp"

#include <algorithm>

namespace trx {

void DirectedParticle::blow(Texture* texture, Point position, double angle, double power) {
    hurl(texture, position, angle, power, 0);
    // These replace the values that hurl() has just set, so they must come after it.
    _leastPower = 0;
    _slowDown = 0.97 - 0.03 * randomUnit();
}

void DirectedParticle::hurl(Texture* texture, Point position, double angle, double power, double weight) {
    show(texture, position, angle);
    _direction = MathGeometric::_getVectorByAngle(angle);
    _power = power;
    _leastPower = 0.8 * power;
    _slowDown = 0.9;
    _weight = weight;
    _fall = 0;
}

std::optional<double> DirectedParticle::advance(Point drift) {
    const Point from = _image->position();
    const Point to = from + _direction * _power + Point{0, _fall} + drift;
    _image->setPosition(to);
    _fall += _weight;
    // Hurled with a power of 10, it moves by 10, 9, 8.1 and then 8 for good.
    _power = std::max(_power * _slowDown, _leastPower);
    return to == from ? std::nullopt : std::optional(MathGeometric::_getAngle(from, to));
}

}  // namespace trx

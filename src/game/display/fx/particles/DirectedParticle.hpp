#pragma once

#include "game/display/fx/particles/AParticle.hpp"

namespace trx {

/// A particle that is thrown in a direction and loses its power on the way.
class DirectedParticle : public AParticle {
protected:
    using AParticle::AParticle;

    /// For smoke and fire, which the air slows to a stop.
    void blow(Texture* texture, Point position, double angle, double power);
    /// For dirt and stones, which keep most of their power and fall.
    void hurl(Texture* texture, Point position, double angle, double power, double weight);

    /// Moves one frame, and by `drift` besides. Gives the direction of that step; none if it stood still.
    std::optional<double> advance(Point drift = {});

private:
    Point _direction;
    double _power = 0;
    double _leastPower = 0;
    double _slowDown = 1;
    double _weight = 0;
    double _fall = 0;
};

}  // namespace trx

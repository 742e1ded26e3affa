#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Object.hpp"

namespace trx {

class AnimationManager;
class ParticleGenerator;

/// A scripted effect around one point. A plain one does all its work when it is added to its manager.
class Animation : public Object {
public:
    /// In world units; set it before the animation is added.
    void _setPosition(double x, double y) { _position = {x, y}; }
    void _systemInit(ParticleGenerator& particleGenerator, AnimationManager& animationManager) {
        _init(particleGenerator, animationManager);
    }

protected:
    virtual void _init(ParticleGenerator& particleGenerator, AnimationManager& animationManager) = 0;

    Point _position;
};

/// An effect that its manager keeps, and updates once a frame until it has finished.
class AnimationUpdate : public Animation {
public:
    virtual void _update() = 0;

    bool _canRemove = false;
};

}  // namespace trx

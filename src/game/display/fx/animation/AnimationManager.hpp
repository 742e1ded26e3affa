#pragma once

#include "game/display/fx/animation/Animation.hpp"

#include <vector>

namespace trx {

/// Runs the effect animations of one scene.
class AnimationManager {
public:
    /// The generator must outlive the manager.
    explicit AnimationManager(ParticleGenerator& particleGenerator) : _generator(particleGenerator) {}

    /// Starts it inside this call.
    void _addAnimation(const Ref<Animation>& animation);
    void _update();
    /// The last entry takes its place.
    void _removeByIndex(std::size_t index);
    void _dispose();

private:
    ParticleGenerator& _generator;
    std::vector<Ref<AnimationUpdate>> _running;
};

}  // namespace trx

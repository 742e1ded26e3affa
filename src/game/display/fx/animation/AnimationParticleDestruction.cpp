/*
 * Throws seven stones at once from one point, with random texture, speed and weight, and leaves
 * them to the generator. It all happens in _init(), so the manager has nothing to keep.
 */
#include "game/display/fx/animation/AnimationParticleDestruction.hpp"

#include "game/display/fx/EffectTextures.hpp"
#include "game/display/fx/ParticleGenerator.hpp"
#include "platform/core/Random.hpp"

namespace trx {

void AnimationParticleDestruction::_init(ParticleGenerator& particleGenerator, AnimationManager&) {
    for (int stone = 0; stone < 7; ++stone) {
        Texture* texture = EffectTextures::getInstance().stones.random();
        // Within one radian of straight up, to either side.
        const double angle = randomBetween(-1, 1);
        const double power = randomBetween(5, 8);
        const double weight = randomBetween(0.1, 0.2);
        // The spin follows the side: -0.5 leans left and gets -0.02, while 0.5 leans right and
        // gets 0.02.
        particleGenerator._createParticleMassAdvanced(texture, _position, angle, power, weight, true,
                                                      angle < 0 ? -0.02 : 0.02);
    }
}

}  // namespace trx

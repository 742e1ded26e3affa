/*
 * Looks up the particle pictures by name and hands them out by index or at random. The sets common
 * to all tracks sit in one shared instance, to which ParticleController keeps a reference.
 */
#include "game/display/fx/EffectTextures.hpp"

#include "kelve/assets/AAssets.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/Texture.hpp"

namespace trx {

TextureSet::TextureSet(const std::vector<std::string>& names) {
    for (const std::string& name : names) _textures.emplace_back(AAssets::getTexture(name));
}

Texture* TextureSet::random() const {
    // With four pictures, a draw of 0.6 gives 2.4, cut to index 2.
    return _textures.empty() ? nullptr : at(static_cast<int>(randomUnit() * static_cast<double>(_textures.size())));
}

const EffectTextures& EffectTextures::getInstance() {
    return singleton<EffectTextures>();
}

// The order of the smoke pictures matters: ParticleController takes the first for idling and later
// ones for driving.
EffectTextures::EffectTextures()
    : stones(std::vector<std::string>{"object_stone03", "object_stone04"}),
      fire({"p_direction_fire01", "p_direction_fire02", "p_direction_fire03", "p_direction_sparkle01"}),
      smoke({"p_smoke01", "p_smoke02", "p_smoke03", "p_smoke04", "p_smoke05", "p_smoke06", "p_smoke07", "p_smoke08"}),
      smallFire({"teslaParticel1", "teslaParticel2", "teslaParticel3"}),
      bigFlare(AAssets::getTexture("BigFlare")),
      extraFlare(AAssets::getTexture("extra")) {}

}  // namespace trx

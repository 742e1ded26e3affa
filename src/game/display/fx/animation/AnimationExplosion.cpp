/*
 * Shows an explosion as two pictures of its own, a fireball and a flare, plus smoke and debris
 * that it hands over at the start and no longer tracks. _init() builds everything in one go;
 * _update() then fades the flare, lets the fireball play out and fades that too. When the fireball
 * is gone the pictures are released and _canRemove is set, after which _update() must not run
 * again because it uses both pictures unchecked. AnimationManager keeps to this by testing the
 * flag first.
 */
#include "game/display/fx/animation/AnimationExplosion.hpp"

#include "game/display/EmptyImage.hpp"
#include "game/display/ImageFactory.hpp"
#include "game/display/LayerGroups.hpp"
#include "game/display/fx/EffectTextures.hpp"
#include "game/display/fx/LayerGroup.hpp"
#include "game/display/fx/ParticleGenerator.hpp"
#include "game/display/fx/animation/AnimationManager.hpp"
#include "game/display/fx/animation/AnimationParticleDestruction.hpp"
#include "game/utils/sound/SoundHelper.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/ImageSequence.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace trx {

void AnimationExplosion::prepareFireball() {
    // A missing atlas is passed over here, while _init() throws for it.
    if (const TextureAtlas* atlas = AAssets::getAtlas("blasts")) atlas->texture().prepareInTurn();
}

void AnimationExplosion::putAwayFireball() {
    if (const TextureAtlas* atlas = AAssets::getAtlas("blasts")) atlas->texture().putAway();
}

void AnimationExplosion::_init(ParticleGenerator& particleGenerator, AnimationManager& animationManager) {
    const TextureAtlas* atlas = AAssets::getAtlas("blasts");
    // Thrown before anything has been added to the layer, so a failed start leaves no picture
    // behind.
    if (!atlas) throw StateError("[AnimationExplosion] the atlas \"blasts\" is not loaded");
    Sprite& layer = *particleGenerator._getLayer(LayerGroups::FOREGROUND_PARTICLES)._layers.back();

    _fireball = layer.addChild(make<ImageSequence>(atlas->getTextures("object_box_explode2"), 60));
    _fireball->alignPivot();
    _fireball->setPosition(_position);
    _fireball->setRotation(randomBetween(0, 6));
    _fireball->play();

    _flare = layer.addChild(ImageFactory::getImageSetTexture(EffectTextures::getInstance().bigFlare));
    _flare->setBlendMode(BlendMode::Add);
    _flare->pivotCenter();
    _flare->setPosition(_position);

    puffSmoke(particleGenerator);
    const auto debris = make<AnimationParticleDestruction>();
    // The position must be set first, since _addAnimation() throws the stones inside the call.
    debris->_setPosition(_position.x, _position.y);
    animationManager._addAnimation(debris);
    SoundHelper::playRandom({"destroyCar1", "destroyCar2"});
}

void AnimationExplosion::puffSmoke(ParticleGenerator& particleGenerator) const {
    for (int puff = 0; puff < 10; ++puff) {
        // The last argument is the delay in frames. The cast drops the fraction, so a draw below 1
        // spawns the puff at once and the others follow over the next updates.
        particleGenerator._createParticleSmallFire(EffectTextures::getInstance().smoke.random(), _position,
                                                   randomBetween(0, 6.14), randomBetween(2, 3),
                                                   randomBetween(0.01, 0.02), randomBetween(0, 0.01), BlendMode::Normal,
                                                   static_cast<int>(randomBetween(0, 10)));
    }
}

void AnimationExplosion::_update() {
    // From full alpha the flare is gone after about five updates, growing by 0.05 in each.
    if (_flare->alpha() > 0) {
        _flare->setAlpha(_flare->alpha() - 0.2);
        _flare->setScale(_flare->scaleX() + 0.05);
    }
    _fireball->setScale(_fireball->scaleX() + 0.01);
    // The fireball keeps growing throughout, but starts to fade only when its sequence has
    // stopped, over about ten updates from full alpha.
    if (_fireball->playing()) return;

    _fireball->setAlpha(_fireball->alpha() - 0.1);
    if (_fireball->alpha() > 0) return;
    removePictures();
    _canRemove = true;
}

// Runs at the end of the effect and again on disposal, or on disposal alone if the effect is cut
// short. Both pointers are cleared, so the second run finds nothing to release. The flare goes
// back to ImageFactory, where it came from, while the fireball is disposed.
void AnimationExplosion::removePictures() {
    if (_flare) ImageFactory::setImage(std::exchange(_flare, nullptr));
    _fireball.disposeAndReset();
}

void AnimationExplosion::onDispose() {
    removePictures();
    AnimationUpdate::onDispose();
}

}  // namespace trx

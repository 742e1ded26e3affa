/*
 * Plays sounds at the object or flatly, and fits a stuck projectile's graphic to the object's own
 * frame.
 */
#include "kelve/objects/GamePhysicsObject.hpp"

#include "kelve/objects/IProjectile.hpp"
#include "platform/audio/SoundManager.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneEngine.hpp"

namespace trx {

GamePhysicsObject::GamePhysicsObject(std::string name, PhysicsObjectParams params)
    : PhysicsObject(std::move(name), std::move(params)) {
    // Without an engine the reference simply stays null.
    if (const SceneEngine* engine = SceneEngine::existingInstance()) _stateReference = engine->state();
}

void GamePhysicsObject::playSound(Sound* sound, double volume) {
    if (!sound) return;
    if (volume != 1) sound->setVolume(volume);
    if (playSpatialSound) {
        soundObject().play(*sound);
    } else {
        sound->play();
    }
}

void GamePhysicsObject::playSoundOnce(Sound* sound, double volume) {
    if (sound && !SoundManager::getInstance().soundIsPlaying(sound->name())) playSound(sound, volume);
}

// Made on first use and then kept, so an object that stays silent never has one.
const SpatialSound& GamePhysicsObject::soundObject() {
    return _soundObject ? *_soundObject : _soundObject.emplace(*this);
}

void GamePhysicsObject::weldInProjectile(IProjectile& projectile, bool) const {
    DisplayObject& graphic = projectile.getStickyGraphic();
    // Degrees become radians first: 90 on an object turned by 0.5 gives 1.571 - 0.5 = 1.071.
    graphic.setRotation(projectile.getRotation() * (pi / 180) - rotation());
    // Turning the offset back undoes the object's rotation: (10, 0) on an object a quarter turn
    // round becomes (0, -10).
    graphic.setPosition((projectile.getPosition() - position()).rotated(-rotation()));
}

void GamePhysicsObject::onDispose() {
    _stateReference = nullptr;
    PhysicsObject::onDispose();
}

}  // namespace trx

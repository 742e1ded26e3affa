/*
 * Turns a contact or a touch into one collecting step, onCollected(), which plays the sound,
 * passes on the effects, marks the object for removal and tells the listeners. A contact passes
 * the other object as collector, while a touch passes null. The touch listener depends on both the
 * view and the touch setting, so it is renewed whenever either changes.
 */
#include "kelve/objects/interactive/Collectible.hpp"

#include "kelve/effects/EffectHolder.hpp"
#include "kelve/effects/EffectReceiver.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Touch.hpp"

namespace trx {

namespace {

struct DefaultSensorFilter {
    std::uint32_t group = 0;
    std::uint32_t mask = 0;
};

}  // namespace

std::uint32_t& Collectible::defaultSensorGroup() {
    return singleton<DefaultSensorFilter>().group;
}

std::uint32_t& Collectible::defaultSensorMask() {
    return singleton<DefaultSensorFilter>().mask;
}

// The name is copied to the base, not moved, because the effect holder's name is still built from
// it: "coin" gives "coinEH".
Collectible::Collectible(std::string name, PhysicsObjectParams params)
    : GamePhysicsObject(name, std::move(params)), _effectHolder(make<EffectHolder>(name + "EH")) {}

void Collectible::createFilter() {
    // The group alone decides. An explicit mask with group 0 is ignored, and both numbers then
    // come from the defaults.
    const physics::Filter filter = explicitSensorGroup != 0
                                       ? physics::Filter{0, 0, explicitSensorGroup, explicitSensorMask}
                                       : physics::Filter{0, 0, defaultSensorGroup(), defaultSensorMask()};
    body()->editShapes([&](physics::Shape& shape) {
        shape.filter = filter;
        shape.sensor = true;
    });
}

void Collectible::onCollected(Object* collector) {
    playSound(soundOnCollected);
    if (_effectHolder) handEffectsTo(collector);
    if (killOnContact) kill = true;
    // Listeners run last, so they find `kill` already set and the effects already handed over.
    onCollected_Sig.dispatch(*this, collector);
}

// Without a collector the holder applies its effects by itself. A collector that is no
// IEffectTarget gets nothing; one with both a receiver and a holder is served through both.
void Collectible::handEffectsTo(Object* collector) {
    if (!collector) return _effectHolder->applyEffects();
    const auto* target = dynamic_cast<const IEffectTarget*>(collector);
    if (!target) return;
    if (EffectReceiver* receiver = target->effectReceiver()) _effectHolder->applyEffects(receiver);
    if (EffectHolder* holder = target->effectHolder()) _effectHolder->copyEffectsTo(*holder);
}

void Collectible::handleBeginContact(const physics::Contact& contact) {
    GamePhysicsObject::handleBeginContact(contact);
    onCollected(otherObject(contact));
}

void Collectible::setCollectibleOnTouch(bool collectible) {
    if (std::exchange(_collectibleOnTouch, collectible) == collectible) return;
    setTouchable(collectible);
    updateListeners();
}

void Collectible::handleArtReady() {
    GamePhysicsObject::handleArtReady();
    updateListeners();
}

void Collectible::updateListeners() {
    // Cancelling first keeps repeated calls from adding a second callback, which would collect
    // twice for one touch.
    _touchListener.cancelCallbacks();
    if (view() && _collectibleOnTouch) view()->touched.add(&_touchListener, [this](Touch& touch) { onTouch(touch); });
}

void Collectible::onTouch(Touch& touch) {
    if (touch.phase == TouchPhase::Began) onCollected(nullptr);
}

void Collectible::onDispose() {
    onCollected_Sig.removeAll();
    _touchListener.cancelCallbacks();
    // The exchanged Ref lives until the end of the statement, so the object still exists when it
    // is marked, though the member is already null.
    if (_effectHolder) std::exchange(_effectHolder, nullptr)->kill = true;
    if (_effectReceiver) std::exchange(_effectReceiver, nullptr)->kill = true;
    soundOnCollected = nullptr;
    GamePhysicsObject::onDispose();
}

}  // namespace trx

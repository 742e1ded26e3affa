#pragma once

#include "kelve/effects/IEffectTarget.hpp"
#include "kelve/objects/GamePhysicsObject.hpp"

namespace trx {

struct Touch;

/// A sensor that is collected by a contact or by a touch, and then hands its effects to the collector.
class Collectible : public GamePhysicsObject, public IEffectTarget {
public:
    /// The sensor filter of those that have no explicit one; 0 until set. Read when a filter is made.
    static std::uint32_t& defaultSensorGroup();
    static std::uint32_t& defaultSensorMask();

    explicit Collectible(std::string name, PhysicsObjectParams params = {});

    /// Runs for every contact that is reported, so possibly several times in one step. A touch has no collector.
    virtual void onCollected(Object* collector);

    /// Counts when the body is built.
    physics::BodyType initBodyType() const { return _initBodyType; }
    void setInitBodyType(physics::BodyType type) { _initBodyType = type; }
    bool collectibleOnCollision() const { return beginContactCallEnabled; }
    void setCollectibleOnCollision(bool collectible) { beginContactCallEnabled = collectible; }
    bool collectibleOnTouch() const { return _collectibleOnTouch; }
    void setCollectibleOnTouch(bool collectible);

    EffectHolder* effectHolder() const override { return _effectHolder; }
    EffectReceiver* effectReceiver() const override { return _effectReceiver; }
    void setEffectReceiver(Ref<EffectReceiver> receiver) { _effectReceiver = std::move(receiver); }

    /// They replace the defaults unless the group is 0.
    std::uint32_t explicitSensorGroup = 0;
    std::uint32_t explicitSensorMask = 0;
    bool killOnContact = true;
    Ref<Sound> soundOnCollected;
    /// With the collector, which may be null.
    Signal<Collectible&, Object*> onCollected_Sig;

protected:
    void defineBody() override { _bodyType = _initBodyType; }
    /// Makes every shape that the body has now a sensor.
    void createFilter() override;
    void handleArtReady() override;
    void handleBeginContact(const physics::Contact& contact) override;
    /// Listens to the view exactly while a touch collects.
    virtual void updateListeners();
    virtual void onTouch(Touch& touch);
    void onDispose() override;

private:
    void handEffectsTo(Object* collector);

    physics::BodyType _initBodyType = physics::BodyType::Dynamic;
    bool _collectibleOnTouch = false;
    Owner _touchListener;
    Ref<EffectHolder> _effectHolder;
    Ref<EffectReceiver> _effectReceiver;
};

}  // namespace trx

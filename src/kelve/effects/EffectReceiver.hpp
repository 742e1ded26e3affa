#pragma once

#include "kelve/effects/Effect.hpp"
#include "platform/core/Signal.hpp"
#include "platform/scene/SceneObject.hpp"

#include <vector>

namespace trx {

namespace physics {
class Body;
}

/// Applies effects to one body, at once or over time. A tick is a frame in which the game is playing.
class EffectReceiver : public SceneObject {
public:
    explicit EffectReceiver(std::string name = {}, physics::Body* body = nullptr);

    /// An effect with a cooldown and more than one application starts to run, or refreshes the running one of its type.
    void applyEffect(const Effect& effect, int objectIndex = -1, std::optional<Point> position = {});
    /// Without signals.
    void removeAllEffects();

    /// Without a body nothing is pushed, but timed effects still run out.
    Weak<physics::Body> receivingPhysicsBody;
    bool effectsAcceptingEnabled = true;
    /// The type, whether it starts or ends, and the object index.
    Signal<unsigned, bool, int> onEffectStateChangeOnObject_Sig;

protected:
    /// Away from the epicentre, as long as `strength`; zero on the epicentre itself.
    static Point calculateImpulse(Point epicentre, Point position, double strength);

    void updateEffect(const Effect& effect, int objectIndex = -1);
    void applyContinualEffect(AppliedEffect& localEffect);
    void cleanExpiredEffects();
    void removeAllEffectsOnObject(int objIndex);

    /// Among the running effects; -1 if there is none.
    int getIndexOfFirstEffectOfType(unsigned effectType) const;
    int getIndexOfFirstEffectOfTypeOnObject(unsigned effectType, int objIndex) const;
    int getIndexOfFirstEffectOnObject(int objIndex) const;

    /// For the types that are not built in. The second alone decides about its effect's duration.
    virtual void extendedApplyEffect(const Effect& /*effect*/, int /*objectIndex*/, std::optional<Point> /*position*/) {
    }
    virtual void extendedApplyContinualEffect(AppliedEffect& /*localEffect*/) {}

    void onDispose() override;

private:
    template <class Predicate>
    int findRunning(Predicate matches) const;
    template <class Predicate>
    void endRunning(Predicate matches);
    void push(const Effect& effect) const;
    void tick();

    std::vector<PooledAppliedEffect> _running;
    double _elapsedTicks = 0;
    Owner _ticking;  // listens to the frames while an effect runs
};

}  // namespace trx

/*
 * Receives effects and turns them into pushes on a physics body, or passes unknown types to the
 * extended hooks. A single push happens at once, while a repeated one joins the running list and
 * is driven by tick() on each stage frame. The frame listener exists only while something runs:
 * the first entry adds it, and emptying the list cancels it. Times are counted in the receiver's
 * own ticks.
 */
#include "kelve/effects/EffectReceiver.hpp"

#include "kelve/effects/EffectPool.hpp"
#include "platform/display/Stage.hpp"
#include "platform/physics/Body.hpp"
#include "platform/scene/SceneEngine.hpp"

#include <algorithm>

namespace trx {

namespace {

bool isBuiltIn(const Effect& effect) {
    return effect.effectType == Effect::IMPULSE || effect.effectType == Effect::EXPLOSION;
}

}  // namespace

EffectReceiver::EffectReceiver(std::string name, physics::Body* body)
    : SceneObject(std::move(name)), receivingPhysicsBody(body) {}

template <class Predicate>
int EffectReceiver::findRunning(Predicate matches) const {
    const auto found = std::ranges::find_if(_running, [&](const auto& applied) { return matches(*applied); });
    return found == _running.end() ? -1 : static_cast<int>(found - _running.begin());
}

template <class Predicate>
void EffectReceiver::endRunning(Predicate matches) {
    // The search starts over after each dispatch, because a listener may have changed the list and
    // made the old index invalid.
    for (int index = findRunning(matches); index >= 0; index = findRunning(matches)) {
        // The record is moved out before the erase, so it is still alive for the dispatch, and
        // listeners see a list without it.
        const PooledAppliedEffect ended = std::move(_running[index]);
        _running.erase(_running.begin() + index);
        onEffectStateChangeOnObject_Sig.dispatch(ended->effect->effectType, false, ended->affectedObjectIndex);
    }
    if (_running.empty()) _ticking.cancelCallbacks();
}

void EffectReceiver::applyEffect(const Effect& effect, int objectIndex, std::optional<Point> position) {
    if (!effectsAcceptingEnabled || disposed()) return;
    // Other types go to the hook whatever their duration. Only built-in ones are sorted here into
    // single and repeated pushes.
    if (!isBuiltIn(effect)) {
        // A hook that wants a timed effect can start it through updateEffect().
        extendedApplyEffect(effect, objectIndex, position);
    } else if (effect.duration == 1 || effect.cooldownTime <= 0) {
        push(effect);
    } else {
        updateEffect(effect, objectIndex);
    }
}

void EffectReceiver::removeAllEffects() {
    // Unlike endRunning(), this drops the effects without telling the listeners.
    _running.clear();
    _ticking.cancelCallbacks();
}

Point EffectReceiver::calculateImpulse(Point epicentre, Point position, double strength) {
    const Point away = position - epicentre;
    // From an epicentre at (0, 0), a body at (3, 4) and a strength of 10 give (6, 8): the distance
    // sets the direction but not the force. A body right on the epicentre gets no push, which
    // avoids a division by zero.
    return away.length() > 0 ? away * (strength / away.length()) : Point{};
}

void EffectReceiver::updateEffect(const Effect& effect, int objectIndex) {
    if (_running.empty()) {
        // The clock restarts with the first effect, and the old listener is cancelled so that a
        // frame never counts twice.
        _elapsedTicks = 0;
        _ticking.cancelCallbacks();
        Stage::getInstance().enterFrame().add(&_ticking, [this] { tick(); });
    }

    // Without an object index, any running effect of the type matches, whichever object it came
    // from.
    const int index = objectIndex == -1 ? getIndexOfFirstEffectOfType(effect.effectType)
                                        : getIndexOfFirstEffectOfTypeOnObject(effect.effectType, objectIndex);
    // A match takes the new values, including a full duration, but keeps its object index and its
    // next due time. No signal is sent, since the effect was already running.
    if (index >= 0) {
        *_running[index]->effect = effect;
    } else {
        _running.push_back(
            EffectPool::getAppEffInit(effect.getPoolCopy(), objectIndex, _elapsedTicks + effect.cooldownTime));
        onEffectStateChangeOnObject_Sig.dispatch(effect.effectType, true, objectIndex);
    }
}

void EffectReceiver::applyContinualEffect(AppliedEffect& localEffect) {
    Effect& effect = *localEffect.effect;
    // The next time is counted from the current tick, not from the one that was due.
    localEffect.nextApplyTime = _elapsedTicks + effect.cooldownTime;
    if (isBuiltIn(effect)) {
        push(effect);
        // Only built-in effects count down here; for the others, the hook must lower the duration
        // if they are to expire.
        --effect.duration;
    } else {
        extendedApplyContinualEffect(localEffect);
    }
}

void EffectReceiver::cleanExpiredEffects() {
    endRunning([](const AppliedEffect& applied) { return applied.effect->duration <= 0; });
}

void EffectReceiver::removeAllEffectsOnObject(int objIndex) {
    // An index of -1 ends the effects that were started without an object.
    endRunning([=](const AppliedEffect& applied) { return applied.affectedObjectIndex == objIndex; });
}

int EffectReceiver::getIndexOfFirstEffectOfType(unsigned effectType) const {
    return findRunning([=](const AppliedEffect& applied) { return applied.effect->effectType == effectType; });
}

int EffectReceiver::getIndexOfFirstEffectOfTypeOnObject(unsigned effectType, int objIndex) const {
    return findRunning([=](const AppliedEffect& applied) {
        return applied.effect->effectType == effectType && applied.affectedObjectIndex == objIndex;
    });
}

int EffectReceiver::getIndexOfFirstEffectOnObject(int objIndex) const {
    return findRunning([=](const AppliedEffect& applied) { return applied.affectedObjectIndex == objIndex; });
}

void EffectReceiver::onDispose() {
    removeAllEffects();
    onEffectStateChangeOnObject_Sig.removeAll();
    SceneObject::onDispose();
}

void EffectReceiver::push(const Effect& effect) const {
    physics::Body* body = receivingPhysicsBody;
    // Without a body or a vector there is nothing to push, yet a repeated effect still uses up its
    // duration.
    if (!body || !effect.modifier2) return;
    const bool explodes = effect.effectType == Effect::EXPLOSION;
    body->applyImpulse(explodes ? calculateImpulse(*effect.modifier2, body->position(), effect.modifier)
                                : *effect.modifier2);
}

void EffectReceiver::tick() {
    // While the engine is paused the clock stands still, so cooldowns do not run on. Without an
    // engine it keeps ticking.
    if (const SceneEngine* engine = SceneEngine::existingInstance(); engine && !engine->playing()) return;
    ++_elapsedTicks;
    for (std::size_t i = 0; i < _running.size(); ++i) {  // a hook may change the list
        // The comparison is strict: a cooldown of 5 started at tick 0 applies at ticks 6, 12 and
        // 18, and a built-in effect with a duration of 3 then ends.
        if (_running[i]->nextApplyTime < _elapsedTicks) applyContinualEffect(*_running[i]);
    }
    // Expired effects are removed after the loop, so that the indexes do not shift during it.
    cleanExpiredEffects();
}

}  // namespace trx

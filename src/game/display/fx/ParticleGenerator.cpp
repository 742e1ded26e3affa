/*
 * Takes particles from per-kind pools, starts them, puts their graphics into one of three layer
 * groups and drives them until they ask to be removed. The creating methods end in spawn(), at
 * once or through _timeOuts when a delay is given, and spawn() records the particle in _live.
 * _update() then moves what _live holds, and gives a particle back to its pool on the first pass
 * that finds its _canRemove set. The pools own the particles and _live only points at them, so an
 * entry must leave _live no later than its particle goes back. Camera values are stored when told
 * and reach the particles at spawn and before their updates.
 */
#include "game/display/fx/ParticleGenerator.hpp"

#include "game/display/EmptyImage.hpp"
#include "game/display/LayerGroups.hpp"
#include "game/display/fx/LayerGroup.hpp"
#include "game/display/fx/particles/ParticleFireBig.hpp"
#include "game/display/fx/particles/ParticleFireSmall.hpp"
#include "game/display/fx/particles/ParticleFlareFire.hpp"
#include "game/display/fx/particles/ParticleMass.hpp"
#include "game/display/fx/particles/ParticleMassAdvanced.hpp"
#include "game/display/fx/particles/ParticleSmoke.hpp"
#include "game/display/fx/particles/ParticleWorldLeaf.hpp"
#include "game/display/fx/particles/ParticleWorldLine.hpp"
#include "game/display/fx/particles/ParticleWorldPoint.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/Sprite.hpp"

namespace trx {

namespace {
constexpr int subLayers = 3;
// Just short of 3/2 pi (4.712): with 0 pointing up and angles growing clockwise, it gives a
// direction of about (-1.00, 0.01).
constexpr double downwind = 4.7;  // radians: to the left
}  // namespace

ParticleGenerator::ParticleGenerator() {
    for (const int id :
         {LayerGroups::BACKGROUND_PARTICLES, LayerGroups::MIDDLEGROUND_PARTICLES, LayerGroups::FOREGROUND_PARTICLES}) {
        _groups.push_back(make<LayerGroup>(id, subLayers));
    }
}

// Waiting calls go first because they capture this generator and would spawn into it, and _live is
// emptied before the pools dispose the particles it points at.
void ParticleGenerator::onDispose() {
    _timeOuts._clear();
    _live.clear();
    _pools.dispose();
    for (const auto& group : _groups) group->dispose();
    Object::onDispose();
}

LayerGroup& ParticleGenerator::_getLayer(int id) const {
    for (const auto& group : _groups) {
        if (group->_layerGroupId == id) return *group;
    }
    throw ArgumentError("[ParticleGenerator] no particles are drawn in that group");
}

template <class Kind, class... Args>
Kind& ParticleGenerator::spawn(Args&&... args) {
    // The pool is chosen by the static type Kind, so that type must match what the particle later
    // reports when it is given back.
    Kind& particle = _pools._getObject<Kind>();
    // The casts are done once here and kept; null marks a kind that does not take that camera
    // value. The camera is passed before _init() so that _init() can already work with it.
    passCamera(_live.emplace_back(Live{&particle, dynamic_cast<IParticleCameraOffset*>(&particle),
                                       dynamic_cast<IParticleCameraZoom*>(&particle)}));
    particle._init(std::forward<Args>(args)...);  // may choose the particle's group
    // Both the group and the layer are read from the particle, so this has to follow _init(). An
    // unknown group throws in _getLayer(), and at() checks the layer index.
    _getLayer(particle._layerGroupId)._layers.at(particle._layer)->addChild(&particle._getGraphics());
    return particle;
}

void ParticleGenerator::passCamera(const Live& live) const {
    if (live.wantsZoom) live.wantsZoom->_setCameraZoom(_zoom);
    if (live.wantsOffset) live.wantsOffset->_setCameraOffset(_cameraOffsetX, _cameraOffsetY);
}

void ParticleGenerator::_update() {
    // Delayed spawns run before the loop below reads the size of _live, so a particle made here
    // also gets its first _update() in this frame.
    _timeOuts._update();
    ++_frame;
    // Backwards, so that the entry which fills a gap has already had its turn.
    for (std::size_t i = _live.size(); i-- > 0;) {
        // A copy, because a particle that spawns another during its own update can make _live
        // reallocate. The new entry lies beyond i and waits for the next frame.
        const Live live = _live[i];
        if (live.particle->_canRemove) {
            // Order does not matter in _live, so the last entry closes the gap: removing index 2
            // of 5 moves entry 4 to 2 and goes on with index 1.
            _live[i] = _live.back();
            _live.pop_back();
            _pools._setObjectToPool(*live.particle);
        } else {
            passCamera(live);
            live.particle->_update();
        }
    }
}

// The limit covers the whole generator, not one linked point: two points that ask within the
// interval get one flare between them. It is tested before spawn(), so a refused call takes
// nothing from the pool.
void ParticleGenerator::_createFlare(Texture* texture, LinkedPoint linkedPoint, int ignoreWhenCreateAtSameTime) {
    if (!o_canCreate(typeid(ParticleFlareFire), ignoreWhenCreateAtSameTime)) return;
    spawn<ParticleFlareFire>(texture, std::move(linkedPoint));
}

bool ParticleGenerator::o_canCreate(std::type_index kind, int frames) {
    int& last = _lastCreationFrames[kind];
    // With 20 frames and a last creation in frame 100, calls are refused up to frame 119 and
    // allowed again in 120. A refused call leaves the stored frame alone and so does not prolong
    // the wait.
    if (last != 0 && last + frames > _frame) return false;
    last = _frame;
    return true;
}

// Not rate limited. The reference is to a pooled object: once the flare has been removed, a later
// spawn may hand out the same object again, so the caller must let go of it by then.
ParticleCustomFlareFire& ParticleGenerator::_createCustomFlare(Texture* texture, LinkedPoint linkedPoint, double size,
                                                               double angle) {
    return spawn<ParticleCustomFlareFire>(texture, std::move(linkedPoint), size, angle);
}

void ParticleGenerator::_createParticleMass(Texture* texture, Point position, double angle, double power) {
    spawn<ParticleMass>(texture, position, angle, power, 0.2, true);
}

void ParticleGenerator::_createParticleMassAdvanced(Texture* texture, Point position, double angle, double power,
                                                    double weight, bool autorotation, double powerRotation) {
    spawn<ParticleMassAdvanced>(texture, position, angle, power, weight, autorotation, powerRotation);
}

void ParticleGenerator::_createParticleSmoke(Texture* texture, Point position, double angle, double power) {
    spawn<ParticleSmoke>(texture, position, angle, power, true);
}

void ParticleGenerator::_createParticleFire(Texture* texture, Point position, double angle, double power, int delay) {
    // The lambda holds its own reference to the texture, which keeps it alive while the call waits
    // in _timeOuts.
    const auto now = [=, this, held = Ref<Texture>(texture)] { spawn<ParticleFireBig>(held, position, angle, power); };
    // Delay 0 spawns inside this call, whereas delay 1 already means the second _update() from
    // now.
    if (delay == 0) return now();
    _timeOuts._addTimeOut(delay, {this, now});
}

void ParticleGenerator::_createParticleSmallFire(Texture* texture, Point position, double angle, double power,
                                                 double scaleDown, double alphaDown, BlendMode blendMode, int delay) {
    const auto now = [=, this, held = Ref<Texture>(texture)] {
        spawn<ParticleFireSmall>(held, position, angle, power, scaleDown, alphaDown, blendMode);
    };
    if (delay == 0) return now();
    _timeOuts._addTimeOut(delay, {this, now});
}

void ParticleGenerator::_createParticleWorldPoint(Texture* texture, Point fromCamera) {
    spawn<ParticleWorldPoint>(texture, fromCamera, Drift{2, downwind, 20, 0.03, 6 * randomUnit()});
}

void ParticleGenerator::_createParticleWorldLine(Texture* texture, Point fromCamera) {
    spawn<ParticleWorldLine>(texture, fromCamera, 2 + 6 * randomUnit());
}

void ParticleGenerator::_createParticleWorldLeaf(Texture* texture, Point fromCamera) {
    spawn<ParticleWorldLeaf>(texture, fromCamera, Drift{3, downwind, 25, 0.05, 6 * randomUnit()});
}

}  // namespace trx

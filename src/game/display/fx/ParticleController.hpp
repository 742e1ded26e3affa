#pragma once

#include "game/display/fx/EffectTextures.hpp"
#include "game/display/fx/animation/AnimationManager.hpp"
#include "game/utils/sound/InfiniteSoundLoop.hpp"

#include <optional>

namespace trx {

class LayerGroup;
class ParticleCustomFlareFire;
class TerrainSettings;
class Vehicle;
struct WheelEmitterObject;

/// The effect director of a scene: it watches a vehicle and decides, frame by frame, on its smoke, fire, dirt and
/// engine sounds, and on the motes in the air.
///
/// A scene adds the graphics of every _getLayerGroup() to itself and links its vehicle. Then, each frame before the
/// physics step, it calls _update() and _cameraSettings().
class ParticleController : public Object {
public:
    /// Raises the spawn rates and adds the turbo's wheel effects.
    static bool HIGH_QUALITY();
    /// Follows the stored "partSett": 0 and 2 are the ordinary quality, 4 the high one; others change nothing.
    static void applyQualitySetting();

    explicit ParticleController(const TerrainSettings& terrain);

    void linkVehicle(Vehicle* vehicle);
    void _update();
    void _cameraSettings(double x, double y, double zoom);
    void _turboActive(bool active);
    /// While the scene stands still: the engine loop plays on unheard and a drift fades out, to ease in again
    /// if the wheels still spin once it plays.
    void holdSounds(bool held);

    AnimationManager& _getAnimationManager() { return _animations; }
    const std::vector<Ref<LayerGroup>>& _getLayerGroup() const;

protected:
    void onDispose() override;

private:
    void _updateSounds();
    void _createSmoke(Point exhaust);
    void _createFire(Point exhaust);
    void pullAway();
    void _createDots(Point exhaust);
    void _createTurboEffect();
    void _createMass(const WheelEmitterObject& wheel);
    void setDrifting(bool drifting);

    Ref<ParticleGenerator> _generator;
    AnimationManager _animations;
    const EffectTextures& _textures = EffectTextures::getInstance();
    TextureSet _motes;
    TextureSet _dirt;
    InfiniteSoundLoop _driftLoop{"drift", 200};
    Weak<Vehicle> _vehicle;
    std::vector<Ref<ParticleCustomFlareFire>> _turboFlares;

    int _frame = 0;
    double _zoom = 1;
    Point _lastExhaust;
    int _soundState = -1;  // the driving state that the engine loop was chosen for
    int _fireState = 0;    // the driving state that the fire last saw
    int _firesLeft = 0;    // of the present pull-away
    int _burstsLeft = 0;
    bool _drifting = false;
};

}  // namespace trx

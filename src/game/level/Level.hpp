#pragma once

#include "game/gameSetup/turbo/TurboMode.hpp"
#include "game/level/LevelStats.hpp"
#include "game/level/TrackLevel.hpp"
#include "game/level/run/EmptyTankWatch.hpp"
#include "game/level/run/Milestones.hpp"
#include "game/level/run/StuntJudge.hpp"

namespace trx {

class CameraAnimator;
class CoinAnimationPool;
class LevelSettings;
class MTextField;
class RunHud;
struct SectionObjectDefinition;

/// One run on one track, from the start line to the game-over window. Its rules count frames, so they stand still
/// while a window is open. A continue respawns the vehicle within the same run.
class Level : public TrackLevel {
public:
    static constexpr int CAR_CONTROLS_CHANNEL = 1;

    Level(ALevelScreen* parentScreen, const LevelSettings& levelSettings);

    void startLevel() override;
    void update(double timeDelta) override;
    bool doGameAction(std::string_view gameEvent, const Value& params = {}) override;

    /// Puts a whole vehicle with a full tank there. What the run has earned stays.
    void respawnVehicle(int posX, int posY);
    void resetVehicle() { moveVehicle(_vehicleSpawnPos.x, _vehicleSpawnPos.y); }
    void moveVehicle(double x, double y);

    const LevelStats& levelStats() const { return _stats; }
    const Milestones& milestones() const { return _milestones; }
    TurboMode& turboMode() { return _turbo; }

protected:
    void initializeLevel() override;
    void onLevelExit() override;
    bool onBackKeyPressed() override;
    /// Builds the vehicle at the spawn point and follows its signals.
    void initVehicle();

private:
    enum class Phase {
        Driving,
        Crashed,   ///< the wreck is on show
        RanDry,    ///< the tank is empty and no can is within reach
        GameOver,  ///< the records are stored and the run is paid out, once and for all
    };

    void setUpCamera();
    void setUpHud();
    void connectRules();

    VehiclePose vehiclePose() const;
    double distanceToNextCan() const;
    void updateDistances();

    void onCollectiblePicked(const SectionObjectDefinition& pickup);
    void pickUpCoin(const SectionObjectDefinition& coin);
    void pickUpCan(const SectionObjectDefinition& can);
    /// Coins earned in the run; they are saved when it is over.
    void _addCoins(int n);
    void switchTurbo(bool on);

    void onHeadCollision();
    void onVehicleStalled();
    void o_refilled();
    void explode();
    /// Whether the run has ended.
    bool _tryEndGameByEmptyFuel();
    void endRun(Phase ending);
    /// Offers a continue where the run qualifies, else ends it.
    void _showGameOverScreen(bool isCrash);
    void offerContinue(bool crashed);
    void continueRun(bool crashed);
    /// The distance that the run's photo shows.
    int photoMeters() const;
    /// Writes the photo's distance a little later, while the run stands still, so that game over finds it written.
    void writePhotoDistanceAhead(double seconds);
    void gameOver();

    bool _vehicleEditorEnabled;
    LevelStats _stats;
    Milestones _milestones;
    StuntJudge _stunts;
    TurboMode _turbo;
    EmptyTankWatch _emptyTank;
    Ref<RunHud> _hud;
    Ref<CameraAnimator> _cameraAnimator;
    Ref<CoinAnimationPool> _coinAnimations;

    Phase _phase = Phase::Driving;
    bool _waitingForFuel = false;  ///< stalled, but perhaps still rolling to a can
    double _endX = 0;              ///< where the vehicle was when the run last ended
    int _framesSinceDistanceUpdate = 0;
    Owner _crashDelay;               ///< owns the call that follows a crash
    Ref<MTextField> _photoDistance;  ///< written ahead, and held until the photo is taken
    Weak<ExternalWindow> _continueOffer;
};

}  // namespace trx

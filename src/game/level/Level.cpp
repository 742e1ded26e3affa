/*
 * Runs one drive from the spawn point to game over. initializeLevel builds the scene, and
 * connectRules joins its parts by signals, so that stunts, milestones, pick-ups and turbo reach
 * the HUD, the statistics and the player's coins. update advances the rules until _phase is
 * GameOver. A crash or a hopeless empty tank passes through endRun and _showGameOverScreen, which
 * leads to an offer, after which continueRun can put the vehicle back, or to gameOver, which
 * stores the records. Windows answer through doGameAction.
 */
#include "game/level/Level.hpp"

#include "game/assets/SoundAssets.hpp"
#include "game/display/LayerGroups.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/fx/ParticleController.hpp"
#include "game/display/fx/animation/AnimationExplosion.hpp"
#include "game/display/hud/GasAnimation.hpp"
#include "game/gameData/Currency.hpp"
#include "game/gameData/LevelData.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameData/UserData.hpp"
#include "game/gameSetup/Constants.hpp"
#include "game/gameSetup/levels/LevelSettings.hpp"
#include "game/level/LevelEvents.hpp"
#include "game/level/VehiclePickLevel.hpp"
#include "game/level/run/RunAccounts.hpp"
#include "game/level/run/RunHud.hpp"
#include "game/level/run/RunPhoto.hpp"
#include "game/objects/terrain/QuarterCosineTerrain.hpp"
#include "game/objects/terrain/QuarterCosineTerrainSettings.hpp"
#include "game/objects/terrain/generation/QuarterCosineTerrainGen.hpp"
#include "game/objects/terrain/generation/SectionObjectDefinition.hpp"
#include "game/objects/terrain/pickups/CoinAnimationPool.hpp"
#include "game/objects/vehicle/Vehicle.hpp"
#include "game/objects/vehicle/camera/CameraAnimator.hpp"
#include "game/objects/vehicle/parts/FuelTank.hpp"
#include "game/utils/sound/SoundHelper.hpp"
#include "game/window/VehicleEditWindow.hpp"
#include "game/window/run/GameOverWindow.hpp"
#include "game/window/run/OptionsWindow.hpp"
#include "game/window/run/PayToContinueWindow.hpp"
#include "kelve/physics/FRIMPhysics.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "kelve/utils/analytics/TrackerEvents.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Tween.hpp"
#include "platform/scene/Camera.hpp"
#include "platform/scene/InputActions.hpp"

namespace trx {

namespace {

constexpr Point spawnPoint{550, -600};
constexpr double turboChargePerFrame = 0.5;
constexpr int framesPerDistanceUpdate = 4;

constexpr int crashExplosions = 5;
// The five explosions start at 0, 0.23, 0.46, 0.69 and 0.92 seconds, well within the three seconds
// for which the wreck is shown.
constexpr double secondsBetweenExplosions = 0.23;
constexpr double explosionScatter = 60;
constexpr Color wreckTint = 0xB4B4B4;
constexpr int crashShakeFrames = 35;
constexpr double wreckShowSeconds = 3;
/// The photo's distance is written this long after the pause window opens, and this long before the wreck's show ends.
/// A wreck that rolls on meanwhile leaves the photo to write its own.
constexpr double photoDistanceLeadSeconds = 1;
/// After the screen change: until the frame after it has ended, the memory of its pictures is not given back.
constexpr double fireballReadDelay = 0.5;
constexpr double respawnHeight = 200;

void countRun(UserData& user) {
    user.setGamesPlayed(user.gamesPlayed() + 1);
    user.setCollectVideoCoins(user.collectVideoCoins() + 1);
    user.setCollectVideoGems(user.collectVideoGems() + 1);
}

}  // namespace

// Set-up.

Level::Level(ALevelScreen* parentScreen, const LevelSettings& levelSettings)
    : TrackLevel(parentScreen, levelSettings.terrainSettings(), spawnPoint),
      _vehicleEditorEnabled(levelSettings.vehicleEditorEnabled),
      _milestones(_track->tGen_recordPositions, PlayerData::current().currentLevelData().bestDistance()) {}

// The order matters. countRun comes first because setUpHud reads gamesPlayed, the landscape must
// exist before the vehicle is built on it, and the camera, particles and HUD all link to the
// vehicle. connectRules comes last, as it attaches to the terrain, the vehicle and the HUD.
void Level::initializeLevel() {
    countRun(UserData::current());
    _coinAnimations = CoinAnimationPool::init(*this, LayerGroups::COLLECTIBLES_UP, 10, 5);
    addLandscape();
    initVehicle();
    setUpCamera();
    addParticles();
    setUpHud();
    connectRules();
}

void Level::initVehicle() {
    addVehicle(LayerGroups::VEHICLE);
    _vehicle->controlsChannel = CAR_CONTROLS_CHANNEL;
    _vehicle->linkCamera(&camera());
    // Both distances start at the vehicle's own x, so distanceTraveled() is 0 until it moves. The
    // milestones measure from the spawn point instead.
    _stats.startingDistance = _stats.currentDistance = _vehicle->objectPosition().x;
}

void Level::setUpCamera() {
    const double headroom = 1500;
    const double endless = std::numeric_limits<int>::max();
    // y grows downwards, so the view may rise 1500 above the highest ground and sink 1500 below
    // zero. With a maxHeight of 1000 the bounds start at -2500 and are 4000 high, which puts their
    // lower edge at 1500.
    camera().setUp(_vehicleSpawnPos,
                   Rectangle{0, -_track->maxHeight - headroom, endless, _track->maxHeight + 2 * headroom});
    _cameraAnimator = make<CameraAnimator>("vehicleCamera");
    _cameraAnimator->linkFollowObject(*_vehicle);
    _cameraAnimator->setUpCamera(&camera());
    add(_cameraAnimator);
}

void Level::setUpHud() {
    // This count already includes the run that is starting, so a player's first run is compared as
    // 1, not 0.
    const int plays = UserData::current().gamesPlayed();
    _hud = addChild(make<RunHud>(RunHudOptions{
        .controlsChannel = CAR_CONTROLS_CHANNEL,
        .tiltHints = _track->tutorial_arrows_enabled && plays < Constants::TUTORIAL_ARROWS_TO_LEVEL_PLAYS,
        .turbo = plays >= Constants::SHOW_TURBO_MODE_FROM_PLAYS,
        .vehicleEditor = _vehicleEditorEnabled,
    }));
    _hud->watch(_vehicle->fuelTank());
    _vehicle->fuelTank().fillUp();
}

void Level::connectRules() {
    _terrain->onCollectiblePicked_Sig.add(this, &Level::onCollectiblePicked);

    // A stunt's coins go into the bonus sum here and into the total inside _addCoins. A payment of
    // 30 therefore raises both by 30 and leaves currencyCoinsCollected alone.
    _stunts.paid.add(this, [this](const StuntPayment& stunt) {
        _hud->announceStunt(stunt);
        _stats.currencyBonusCollected += stunt.coins;
        _addCoins(stunt.coins);
        _turbo._addBonus(stunt.turboCharge);
    });
    _stunts.ended.add(_hud.get(), &RunHud::closeStunt);

    _milestones.passed.add(this, [this](int distance, int coins) {
        _hud->announceMilestone(distance, coins);
        _stats.currencyBonusCollected += coins;
        _addCoins(coins);
    });
    _milestones.recordBeaten.add(_hud.get(), &RunHud::announceRecord);

    // A request only asks _turbo to start. The vehicle and the particles change when its start
    // signal arrives, so the HUD button and the "up" control share one path.
    _hud->turboRequested.add(this, [this] { _turbo._active(); });
    _turbo.SIGNAL_TURBO_START.add(this, [this] { switchTurbo(true); });
    _turbo.SIGNAL_TURBO_END.add(this, [this] { switchTurbo(false); });

    _vehicle->onHeadCollision_Sig.add(this, &Level::onHeadCollision);
    _vehicle->onVehicleStalled_Sig.add(this, &Level::onVehicleStalled);
    _vehicle->fuelTank().onTankRefilled_Sig.add(this, &Level::o_refilled);
}

// The frame.

void Level::startLevel() {
    TrackLevel::startLevel();
    // Not when the level is made, while the old screen's pictures and the transition's are held too.
    delayCall(fireballReadDelay, {this, [] { AnimationExplosion::prepareFireball(); }});
}

void Level::update(double timeDelta) {
    // On the frame that ends the run nothing below is done, not even the base update. After game
    // over the scene's update does no work at all.
    if (_phase == Phase::GameOver || _tryEndGameByEmptyFuel()) return;

    const VehiclePose pose = vehiclePose();
    _turbo._addBonus(turboChargePerFrame);
    // The counter goes 0, 1, 2, 3 and back to 0, so the distances are refreshed on the first frame
    // and then on every fourth one.
    if (_framesSinceDistanceUpdate == 0) updateDistances();
    _framesSinceDistanceUpdate = (_framesSinceDistanceUpdate + 1) % framesPerDistanceUpdate;
    _stunts.update(pose);
    _turbo._update();
    _hud->update(pose, _turbo);

    // The middle of the view, which lies ahead of the camera's position: the ground is built out from there.
    _terrain->cameraPosition = camera().visibleArea().center();
    updateParticles();
    _stats.currentDistance = _vehicle->objectPosition().x;
    TrackLevel::update(timeDelta);

    // A wreck burns no fuel. Consumption is given the simulation's current speed, so that it can
    // follow the pace of the physics rather than the number of frames alone.
    if (_phase == Phase::Driving) _vehicle->consumeFuel(physics()->currentSimSpeed());
    if (InputActions::getInstance().isDoing("up", CAR_CONTROLS_CHANNEL)) _turbo._active();
}

VehiclePose Level::vehiclePose() const {
    return {.frontTouches = _vehicle->wheel1OnGround(),
            .rearTouches = _vehicle->wheel2OnGround(),
            .broken = _vehicle->jointsDeactivated(),
            .rotation = _vehicle->vehicleRotation()};
}

double Level::distanceToNextCan() const {
    return _terrain->getNextGassPositionX(toInt32(_vehicle->objectPosition().x));
}

void Level::updateDistances() {
    _hud->showFuelOutlook(distanceToNextCan());
    // Milestones count from the spawn point, not from the world's origin: with the spawn at 550, a
    // vehicle at x 1550 has reached 1000.
    _milestones.reach(toInt32(_vehicle->objectPosition().x - _vehicleSpawnPos.x));
    _hud->showDistance(_milestones);
}

// Earnings.

void Level::onCollectiblePicked(const SectionObjectDefinition& pickup) {
    if (pickup.objectID == SectionObjectID::COIN_COLLECTIBLE) pickUpCoin(pickup);
    if (pickup.objectID == SectionObjectID::FUEL_COLLECTIBLE) pickUpCan(pickup);
}

// A coin worth 5 adds 1 to coinsCollected but 5 to currencyCoinsCollected and, through _addCoins,
// 5 to the total.
void Level::pickUpCoin(const SectionObjectDefinition& coin) {
    ++_stats.coinsCollected;
    _stats.currencyCoinsCollected += coin.extraInt;
    _addCoins(coin.extraInt);
    SoundHelper::playRandom({SoundAssets::pickGold1, SoundAssets::pickGold2, SoundAssets::pickGold3});
    _coinAnimations->get(coin);
}

void Level::pickUpCan(const SectionObjectDefinition& can) {
    ++_stats.fuelCansCollected;
    _vehicle->fuelTank().fill(can.extraNumber);
    SoundHelper::play(SoundAssets::pickGass);

    const auto animation = make<GasAnimation>();
    animation->setGroup(LayerGroups::FOREGROUND_PARTICLES);
    animation->_setPosition(can.x, can.y);
    // The callback captures a plain pointer. Capturing the Ref would make the animation hold a
    // reference to itself.
    animation->_callBackCompleted = {animation.get(), [finished = animation.get()] { finished->kill = true; }};
    add(animation);
}

// Every coin of the run, from a pick-up, stunt or milestone, passes through here, which keeps the
// total equal to the bonus and pick-up sums together.
void Level::_addCoins(int n) {
    Currency::getInstance().earnNoSave(Currency::COINS, n);
    _stats.currencyTotalCollected += n;
}

void Level::switchTurbo(bool on) {
    _vehicle->_turboMode(on);
    _particles->_turboActive(on);
}

// Endings.

void Level::onHeadCollision() {
    // Only the first blow counts. Later hits of the rolling wreck must not start the explosions,
    // the sound and the delayed ending again.
    if (_phase != Phase::Driving) return;
    SoundHelper::play(SoundAssets::manKill);
    for (int index = 0; index < crashExplosions; ++index) {
        delayCall(index * secondsBetweenExplosions, {this, &Level::explode});
    }
    _vehicle->setColor(wreckTint);
    _vehicle->deactivateJoints();
    _cameraAnimator->setShakingFrames(crashShakeFrames);
    endRun(Phase::Crashed);
    // This call belongs to _crashDelay and not to the level, so a respawn or game over can cancel
    // it without touching the level's other delayed calls.
    delayCall(wreckShowSeconds, {&_crashDelay, [this] { _showGameOverScreen(true); }});
    // With a show of 3 seconds and a lead of 1, the distance is written 2 seconds after the crash.
    writePhotoDistanceAhead(wreckShowSeconds - photoDistanceLeadSeconds);
}

void Level::onVehicleStalled() {
    // A stall does not end the run, it only makes update start asking whether a can is still
    // within reach. The |= keeps an earlier wait, and a wreck that stalls starts none.
    _waitingForFuel |= _phase == Phase::Driving;
}

void Level::o_refilled() {
    _waitingForFuel = false;
}

void Level::explode() {
    // Maps 0 to 1 onto -60 to 60 for each axis separately: a draw of 0.25 gives -30, and 0.5 gives
    // no shift.
    const auto scatter = [] { return (randomUnit() * 2 - 1) * explosionScatter; };
    const Point center = _vehicle->objectPosition() + Point{scatter(), scatter()};
    const auto explosion = make<AnimationExplosion>();
    explosion->_setPosition(center.x, center.y);
    _particles->_getAnimationManager()._addAnimation(explosion);
}

bool Level::_tryEndGameByEmptyFuel() {
    // _emptyTank is asked only while the vehicle waits for fuel. A refill clears the wait, and the
    // run then carries on as before.
    if (!_waitingForFuel || !_emptyTank.isHopeless(_vehicle->objectPosition().x, distanceToNextCan())) return false;
    endRun(Phase::RanDry);
    _showGameOverScreen(false);
    return true;
}

void Level::endRun(Phase ending) {
    _phase = ending;
    // continueRun uses this x, so a crashed vehicle returns to where the crash happened even if
    // the wreck has rolled on since.
    _endX = _vehicle->objectPosition().x;
    _vehicle->removeCollisionCallbacks();
}

void Level::_showGameOverScreen(bool isCrash) {
    _crashDelay.cancelCallbacks();
    _waitingForFuel = false;
    // The test uses the vehicle's present world x, neither _endX nor the distance from the spawn.
    // A vehicle exactly at the limit gets no offer, while a player exactly at the required number
    // of plays does.
    const bool mayContinue = _vehicle->objectPosition().x > _track->tGen_payToContinueDistance &&
                             UserData::current().gamesPlayed() >= Constants::PAY_TO_CONTINUE_ENABLED;
    mayContinue ? offerContinue(isCrash) : gameOver();
}

void Level::offerContinue(bool crashed) {
    const auto offer = make<PayToContinueWindow>(PlayerData::current().currentDriverID(), crashed,
                                                 toInt32(_vehicle->objectPosition().x));
    // Kept as a weak reference so that gameOver can find an offer that has not been shown yet.
    _continueOffer = offer;
    openExternalWindow(offer);
}

void Level::continueRun(bool crashed) {
    Tracker::trackEvent(crashed ? TrackerEvents::REVIVE : TrackerEvents::REFILL, PlayerData::current().currentLevelID(),
                        toText(_endX));
    // The vehicle is dropped in from above the nearest terrain vertex. A vertex at (3000, 120)
    // gives a respawn at (3000, -80), since a smaller y is higher.
    const Point ground = _terrain->getTerrainGenenerator().getNearestVerticle(_endX);
    respawnVehicle(toInt32(ground.x), toInt32(ground.y - respawnHeight));
}

void Level::respawnVehicle(int posX, int posY) {
    // Once the records are stored the run cannot be revived, or its earnings would be counted a
    // second time at the next ending.
    if (_phase == Phase::GameOver) return;
    // The vehicle may be reset while its wreck is still on show. Without this the game-over screen
    // would follow for a vehicle that is driving again.
    _crashDelay.cancelCallbacks();
    _phase = Phase::Driving;
    rebuildVehicle({static_cast<double>(posX), static_cast<double>(posY)});
    _vehicle->fuelTank().fillUp();
    _stunts.abandonStunts();
}

void Level::moveVehicle(double x, double y) {
    _vehicle->moveToPosition(x, y);
}

void Level::gameOver() {
    // Sets the phase and tests the old one in a single step, so a second call returns before it
    // can store the records or open another window.
    if (std::exchange(_phase, Phase::GameOver) == Phase::GameOver) return;
    VehiclePickLevel::prepareBackdropInTurn();  // the window's way on is the garage, read while the window shows
    _crashDelay.cancelCallbacks();
    // A waiting offer would otherwise open after the run is over. One that is already open is left
    // alone here.
    if (_continueOffer && _continueOffer.get() != openedExtWindow()) _continueOffer->dispose();  // still in the queue

    // The records come before the window, which is given _stats with the best distance filled in.
    // The instruments are hidden just for the photo, and the text written ahead is released once
    // it has been taken.
    storeRunRecords(_stats, _milestones.furthest());
    _hud->setInstrumentsVisible(false);
    const Ref<RenderTexture> photo = takeRunPhoto(*this, photoMeters());
    _photoDistance = nullptr;
    _hud->setInstrumentsVisible(true);
    openExternalWindow(make<GameOverWindow>(_stats, photo));
}

int Level::photoMeters() const {
    return LevelStats::wholeMeters(_milestones.furthest());  // what the records store as the run's best distance
}

void Level::writePhotoDistanceAhead(double seconds) {
    delayCall(seconds, {this, [this] {
                            // Game over may come before the delay ends. The photo has been taken
                            // by then, and a text written now would be held for nothing.
                            if (_phase != Phase::GameOver) _photoDistance = writeRunPhotoDistance(photoMeters());
                        }});
}

// Game events.

bool Level::doGameAction(std::string_view gameEvent, const Value& params) {
    if (gameEvent == GameEvent::SHOW_OPTIONS_WINDOW) {
        // After game over the event is still reported as handled, but no pause window opens.
        if (_phase != Phase::GameOver) {
            openExternalWindow(make<OptionsWindow>());
            writePhotoDistanceAhead(photoDistanceLeadSeconds);  // the pause's way on may be game over
        }
    } else if (gameEvent == LevelEvents::GAME_OVER_WINDOW) {
        gameOver();
    } else if (gameEvent == LevelEvents::SHOW_PAY_TO_CONTINUE_WINDOW) {
        offerContinue(params[LevelEvents::IS_CRASHED_KEY].truthy());
    } else if (gameEvent == LevelEvents::RESPAWN_VEHICLE) {
        continueRun(params[LevelEvents::IS_CRASHED_KEY].truthy());
    } else if (gameEvent == VehicleEditWindow::RESET_VEHICLE) {
        // Unlike resetVehicle, which only moves the vehicle, this rebuilds the rig, fills the tank
        // and drops unfinished stunts.
        respawnVehicle(toInt32(_vehicleSpawnPos.x), toInt32(_vehicleSpawnPos.y));
    } else if (gameEvent == LevelEvents::EXIT_LEVEL) {
        closeExternalWindow();
        processGameEvent(ScreenNavID::CHANGE_SCREEN, true, LevelEvents::toGarage());
    } else if (!openPlayerWindow(gameEvent)) {
        // Reached only by events that neither this chain nor openPlayerWindow has taken.
        return TrackLevel::doGameAction(gameEvent, params);
    }
    return true;
}

bool Level::onBackKeyPressed() {
    if (!openedExtWindow()) processGameEvent(GameEvent::SHOW_OPTIONS_WINDOW);
    return false;
}

void Level::onLevelExit() {
    // Passing false puts the frame loop back to 60, so the player's lower rate does not carry over
    // into the next screen.
    updateGameFps(false);
    // A reading that the run asked for would otherwise be kept through the next screen.
    AnimationExplosion::putAwayFireball();
}

}  // namespace trx

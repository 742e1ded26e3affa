/*
 * Takes the game from the title picture to the main menu. loadAssets puts the picture and the load
 * bar on display and starts the asset load. initializeGame needs the loaded textures: it builds
 * skins, fonts, progress, managers and screens in a fixed order, moves the bar on between these
 * stages, and then opens the menu. The title passes from a TitlePicture to a single image, which
 * lives until initializeGame disposes it. The handlers for errors and deactivation do the game's
 * own work first and then call KelvEngine.
 */
#include "game/Zumbrel.hpp"

#include "game/assets/Assets.hpp"
#include "game/assets/Skins.hpp"
#include "game/assets/SoundAssets.hpp"
#include "game/display/advancedFont/GFont.hpp"
#include "game/display/fx/ParticleController.hpp"
#include "game/display/ui/theme/CustomizedMetalTheme.hpp"
#include "game/display/ui/upgrade/CustomUpgradeRollOver.hpp"
#include "game/gameData/Currency.hpp"
#include "game/gameData/GameStats.hpp"
#include "game/gameData/PlayerProgress.hpp"
#include "game/gameSetup/DemoAchievements.hpp"
#include "game/gameSetup/DemoUpgrades.hpp"
#include "game/mobile/Rating.hpp"
#include "game/screen/ScreenCatalogue.hpp"
#include "game/window/NotificationWindow.hpp"
#include "kelve/Game.hpp"
#include "kelve/GraphicSettings.hpp"
#include "kelve/mobile/MobileGame.hpp"
#include "kelve/mobile/monetize/AdMobUtils.hpp"
#include "kelve/mobile/monetize/ChartboostUtils.hpp"
#include "kelve/screen/Screen.hpp"
#include "kelve/screen/ScreenManager.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "kelve/screen/WindowHolder.hpp"
#include "kelve/unlockables/achievement/AchievementManager.hpp"
#include "kelve/upgrades/UpgradeManager.hpp"
#include "kelve/upgrades/display/DefaultLvlUpgradeDisplay.hpp"
#include "kelve/utils/LoadDisplay.hpp"
#include "kelve/utils/MathUtils.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "kelve/utils/analytics/TrackerEvents.hpp"
#include "kelve/utils/logger/Logger.hpp"
#include "platform/audio/SoundManager.hpp"
#include "platform/core/ErrorEdge.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Lifecycle.hpp"
#include "platform/runtime/Settings.hpp"
#include "platform/runtime/Window.hpp"
#include "platform/scene/InputActions.hpp"
#include "platform/services/AdvertReporting.hpp"
#include "platform/services/Services.hpp"
#include "platform/storage/Stores.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace trx {

namespace {

/// The platform's name in analytics events.
constexpr const char* platformLabel = "android";
constexpr Color screenBackground = 0x8BC5EE;

constexpr int playerChannel = 1;
// Several keys may share one action: "up" answers to both W and the up arrow. A new key for an old
// action needs just another row here.
constexpr std::pair<const char*, Key> keyActions[] = {
    {"up", Key{'W'}},    {"left", Key{'A'}},    {"right", Key{'D'}}, {"down", Key{'S'}},    {"up", Key::Up},
    {"left", Key::Left}, {"right", Key::Right}, {"down", Key::Down}, {"swing", Key::Space},
};

// The start is clamped because substr throws std::out_of_range for a start beyond the end, and
// this runs while an error is being reported. For a trace of 50 characters and a start of 80, the
// start becomes 50 and the result is empty. A length that runs past the end is cut by substr
// itself.
std::string excerpt(const std::string& text, std::size_t start, std::size_t length) {
    return text.substr(std::min(start, text.size()), length);
}

// The reporting service is optional, so without one this does nothing.
void reportStartToAdvertisers() {
    if (const auto& reporting = Services::getInstance().advertReporting) {
        reporting->initialize();
        reporting->reportApplicationStarted();
    }
}

void startAdvertNetworks() {
    const Settings::Adverts& ids = Settings::getInstance().adverts;
    AdMobUtils::init(ids.bannerUnitId, ids.interstitialUnitId);
    guarded([&] { ChartboostUtils::getInstance().initialize(ids.videoAppId, ids.videoAppSignature); });
}

}  // namespace

Zumbrel::Zumbrel(std::unique_ptr<TitlePicture> titlePicture)
    : KelvEngine({0.44, 0.66, 1, 1.5}), _titlePicture(std::move(titlePicture)) {
    // Set in the constructor because trackStart and uncaughtErrorReport both put it in their
    // events.
    GAME_VERSION = "0.9.0.005";
}

void Zumbrel::construct() {
    KelvEngine::construct();
    setGraphicSettings(GraphicSettings::HIGH);
}

void Zumbrel::handleAddedToStage() {
    KelvEngine::handleAddedToStage();
    // Every action is bound to the one player channel, after the base class has handled the stage.
    for (const auto& [action, key] : keyActions) input().addKeyAction(action, key, playerChannel);
}

void Zumbrel::loadAssets() {
    // Comes before the load begins, so that the picture and the styled bar are already up when
    // loadProgress is first called.
    showTitle();
    _assets = make<Assets>();
    _assets->init(scaleFactor(), true, {this, &Zumbrel::loadProgress}, {this, &Zumbrel::logDebugInfo});
}

void Zumbrel::showTitle() {
    // Never enlarged beyond its size, and drawn at the screen's own resolution.
    const Rectangle area = stage().area();
    // Only the first call makes the image. The exchange leaves _titlePicture null and the
    // TitlePicture ends with this statement, so its decoded pixels are not kept through the load.
    // Later calls find _title set and just place it again, which keeps them from using the null
    // pointer.
    if (!_title) _title = std::exchange(_titlePicture, nullptr)->image(TitlePicture::underLoadBar());
    // Centred, then raised by 50 to leave room for the bar. On a stage of 800 by 480 the picture
    // keeps its 720 by 360, so x is 40, y is 60 - 50 = 10, and the bar goes to 10 + 360 + 20 =
    // 390.
    _title->setPosition(half(area.width - _title->width()), half(area.height - _title->height()) - 50);
    stage().overlay().addChild(_title);

    LoadDisplay& bar = *loadDisplay();
    bar.setTextColor(0);
    bar.setGraphicColor(0);
    bar.setY(_title->y() + _title->height() + 20);
    bar.setShowText(false);
}

void Zumbrel::initializeGame() {
    reportStartToAdvertisers();
    trackStart();
    // The title goes first, while the bar stays until loadDisplayDispose below.
    _title.disposeAndReset();
    registerSounds();
    // Throws if a frame's texture is missing, so it cannot run before the atlases are loaded.
    registerSkins();
    // A temporary, made for what its constructor does; nothing holds on to the object.
    CustomizedMetalTheme{};
    initializeFonts();
    MathUtils::initLUTs();
    loadDisplayUpdateOnInit(0.1);

    startPlayerProgress();
    // Each manager is handed to Game before the matching Demo call runs; keep these pairs in
    // order.
    Game::setStats(make<GameStats>());
    Game::setUpgradesManager(make<UpgradeManager>());
    DemoUpgrades::initUpgrades();
    loadDisplayUpdateOnInit(0.2);

    Game::setAchievementsManager(make<AchievementManager>());
    DemoAchievements::initAchievements();
    ParticleController::applyQualitySetting();
    loadDisplayUpdateOnInit(0.3);

    DefaultLvlUpgradeDisplay::setRollOverInstance(make<CustomUpgradeRollOver>());
    MobileGame::initializeInternetConnectionMonitor();
    startAdvertNetworks();
    setUpRatingPrompt();
    loadDisplayUpdateOnInit(0.4);

    registerTransitions(screenManager()->transitionManager());
    Screen::setDefaultBackgroundColor(screenBackground);
    // Made once here and passed to registerScreens, which therefore has to come after.
    const PersistentScreens persistent = makePersistentScreens();
    loadDisplayUpdateOnInit(0.5);

    registerScreens(*screenManager(), persistent);
    loadDisplayUpdateOnInit(1);
    loadDisplayDispose();
    // What the splash and the load bar did not get the driver ready for is built where it is first drawn, as ever.
    Renderer::getInstance().prepareDrawStates({});

    // The screens must be registered by now, since the menu is asked for by its ID.
    screenManager()->changeScreenTo(ScreenNavID::SCREEN_MAIN_MENU);
    KelvEngine::initializeGame();
    playMusic();

    Stores& stores = Stores::getInstance();
    // The listener hears only of failures from now on. A save that failed during the steps above
    // is caught by asking failing() right after.
    stores.saveFailed.add(this, &Zumbrel::tellThatSavingFails);
    if (stores.failing()) tellThatSavingFails();
}

void Zumbrel::tellThatSavingFails() {
    // No window is opened once the game has been asked to exit.
    if (Lifecycle::getInstance().exitRequested()) return;
    // The reference is weak, so it empties by itself when the window is gone, and a later failure
    // can then open a new notice. Repeated failures meanwhile do not pile up windows.
    if (_saveFailedNotice) return;  // still telling of an earlier failure
    const auto notice = make<NotificationWindow>(Value::map({{"text", Game::text("SAVE_FAILED")}}));
    _saveFailedNotice = notice;
    screenManager()->topLayer().openExternalWindow(notice);
}

void Zumbrel::trackStart() const {
    const PixelSize screen = Window::getInstance().fullScreenSize();
    Tracker::trackEvent(TrackerEvents::GAME_INIT, platformLabel, GAME_VERSION);
    // The size is sent as text, such as "1920x1080".
    Tracker::trackEvent(TrackerEvents::RESOLUTION, platformLabel, fmt::format("{}x{}", screen.width, screen.height));
}

void Zumbrel::initializeFonts() const {
    // Both scales get the same value, for instance 2.4 at a scale factor of 2, and are set before
    // GFont::_init runs.
    GFont::settings().TEXT_SCALE = GFont::settings().TEXT_NUMBER_SCALE = scaleFactor() * 1.2;
    GFont::_init();
}

void Zumbrel::playMusic() const {
    Sound* music = sound().getSound(SoundAssets::Music);
    // Without the music file the game simply runs without music.
    if (!music) return;
    music->setLoops(Sound::endless);
    music->setVolume(0.5);
    music->play();
}

bool Zumbrel::uncaughtErrorReport(int errorID, const std::string& message, const std::string& name,
                                  const std::string& stackTrace) {
    const std::string build = fmt::format("{}_{}", platformLabel, GAME_VERSION);
    Tracker::trackEvent(TrackerEvents::ERROR, build, fmt::format("EID:{}msg:{}", errorID, message));
    Tracker::trackEvent(TrackerEvents::ERROR_STACK_TRACE, build + " " + excerpt(stackTrace, 0, 79),
                        excerpt(stackTrace, 80, 99));
    // The base class decides the result; the tracking above does not change it.
    return KelvEngine::uncaughtErrorReport(errorID, message, name, stackTrace);
}

void Zumbrel::logDebugInfo(const std::string& text) const {
    Logger::log(text + '\n');
}

void Zumbrel::handleStageDeactivated() {
    // The currency is written out before the base class reacts, as a game in the background may be
    // ended without further notice.
    Currency::getInstance().flushData();
    KelvEngine::handleStageDeactivated();
}

void Zumbrel::onMobileKeyPressed(const KeyEvent& event) {
    // The device's back key stops here and does not reach the base class; every other key goes on
    // to it.
    if (event.key != Key::DeviceBack) KelvEngine::onMobileKeyPressed(event);
}

}  // namespace trx

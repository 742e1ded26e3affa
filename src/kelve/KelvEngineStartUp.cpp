// The start-up chain of KelvEngine.

#include "kelve/Game.hpp"
#include "kelve/KelvEngine.hpp"
#include "kelve/LaunchImage.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/screen/ScreenManager.hpp"
#include "kelve/unlockables/achievement/Achievement.hpp"
#include "kelve/unlockables/achievement/AchievementManager.hpp"
#include "kelve/unlockables/achievement/display/DefaultAchmntPopUp.hpp"
#include "kelve/utils/Essential.hpp"
#include "kelve/utils/LoadDisplay.hpp"
#include "kelve/utils/locale/LocaleManagerForMobile.hpp"
#include "kelve/utils/locale/LocaleUtil.hpp"
#include "kelve/utils/logger/Logger.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/audio/SoundManager.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Device.hpp"
#include "platform/runtime/Lifecycle.hpp"
#include "platform/scene/InputActions.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace trx {

namespace {

// How full the load bar is at the end of each phase.
constexpr double assetsLoaded = 0.5;
constexpr double localesLoaded = 0.75;

// Orders the loaded languages by the given preference, with the default locale as the fallback.
// The result can be empty, which chooseLocale() reports as false.
std::vector<std::string> chainFor(const LocaleManager& locales, const std::vector<std::string>& preferred) {
    return LocaleUtil::sortLanguagesByPreference(locales.loadedLocales(), preferred, LocaleManager::defaultLocale);
}

}  // namespace

// The order matters: the first step puts up the launch image that the second takes down, and an
// override of handleAddedToStage() adds the game's keys right after they are cleared.
void KelvEngine::start() {
    handleAddedToStage();
    handleGpuReady();
}

void KelvEngine::handleAddedToStage() {
    _launchImage = LaunchImage::forThisDevice();
    if (_launchImage) stage().overlay().addChild(_launchImage);
    input().resetAllKeyActions();
}

void KelvEngine::handleGpuReady() {
    Logger::setEnabled(false);
    _screenManager = make<ScreenManager>(stage());
    // The screen manager passes its game events on to doGameAction(). The flag between the id and
    // the parameters is dropped.
    _screenManager->onGameEvent_Sig.add(
        this, [this](std::string_view id, bool, const Value& params) { doGameAction(id, params); });
    Game::setScreenManager(_screenManager);
    // Goes before the load display is added to the same overlay, so the two are not up together.
    _launchImage.disposeAndReset();

    _loadDisplay = stage().overlay().addChild(make<LoadDisplay>());
    _loadDisplay->text = "Loading game assets";
    // The text has to be set first, because centring reads the width: on a stage 960 wide, a
    // display of 200 goes to 480 - 100 = 380. Later texts do not centre it again.
    _loadDisplay->setPosition(half(stage().stageWidth()) - half(_loadDisplay->width()), half(stage().stageHeight()));
    loadAssets();
}

// With nothing to load, the base reports 1 at once, and so runs on into loadLocales() within the
// same call.
void KelvEngine::loadAssets() {
    loadProgress(1);
}

void KelvEngine::loadProgress(double ratio) {
    showLoadProgress(ratio * assetsLoaded);
    // The comparison is exact: 0.999 only moves the bar. Each report of 1 loads the languages
    // anew, so an override of loadAssets() must see to it that 1 is reported a single time.
    if (ratio == 1) loadLocales();
}

void KelvEngine::loadLocales() {
    _localeManager = make<LocaleManagerForMobile>();
    Game::setLocales(_localeManager);
    if (_loadDisplay) _loadDisplay->text = "Loading language files";

    std::vector<LocaleManager::BundleRequest> requests;
    for (const std::string& locale : LocaleManagerForMobile::getLocalesAvailableInPackage()) {
        requests.push_back({.locale = locale, .bundleName = localeBundleName, .useLinebreak = true});
    }
    // A game without language files skips the choice of a locale, and the saved setting stays as
    // it is.
    if (requests.empty()) return onLocalesLoaded();

    loadedAssetsMaxVal = toInt32(requests.size());
    // Connected before the bundles are requested, so that the first one counts too.
    // onLocalesLoaded() takes the listener off again.
    _localeManager->onBundleLoaded_Sig.add(this, [this] {
        if (!_loadDisplay) return;
        // The second of four files gives 0.5, which puts the bar at 0.5 + 0.25 * 0.5 = 0.625. The
        // cap keeps this phase from running past its share.
        const double ratio = std::min(1.0 * ++loadedAssetsCounter / loadedAssetsMaxVal, 1.0);
        showLoadProgress(assetsLoaded + (localesLoaded - assetsLoaded) * ratio);
    });
    const auto finish = [this] {
        const std::string saved = getLocale();
        // Checked against the package, not against what loaded. A language whose file failed to
        // load this time therefore remains the player's saved choice.
        if (saved != SYSTEM_LOCALE &&
            std::ranges::count(LocaleManagerForMobile::getLocalesAvailableInPackage(), saved) == 0) {
            _savedData.setAside(LOCALE_PRESET, "a language of the game", "the nearest that it has is chosen");
        }
        // A single language that loaded is the chain, whichever it is. Of several, only those that suit the player
        // are, and the fallback that every language has: without it and with none that suits, all texts would be
        // empty. The loader has said what is wrong with its file.
        if (!chooseLocale(saved == SYSTEM_LOCALE ? Device::getInstance().languages() : std::vector{saved})) {
            return giveUp(fmt::format("start without the texts of {}", LocaleManager::defaultLocale));
        }
        onLocalesLoaded();
    };
    _localeManager->addRequiredBundles(requests, {this, finish});
}

// A single loaded language is taken without looking at the preference. The languages must have
// been loaded, since the manager is used unchecked.
bool KelvEngine::chooseLocale(const std::vector<std::string>& preferred) {
    const std::vector<std::string> loaded = _localeManager->loadedLocales();
    const std::vector<std::string> chain = loaded.size() > 1 ? chainFor(*_localeManager, preferred) : loaded;
    if (chain.empty()) return false;
    _localeManager->setLocaleChain(chain);
    // A saved "de" equals the first preference, so nothing is saved or announced. With the
    // system's languages the setting still reads "default", so the chain's first language is saved
    // in its place and later starts use that one. setLocale() also replaces the chain set above
    // with one built from that language alone.
    if (preferred.empty() || preferred.front() != getLocale()) setLocale(chain.front());
    return true;
}

// The chain is switched and the choice saved before the signal goes out, so listeners already find
// the new language in place. Before the languages are loaded it returns false.
bool KelvEngine::setLocale(const std::string& localeID) {
    if (!_localeManager || std::ranges::count(_localeManager->loadedLocales(), localeID) == 0) return false;
    _localeManager->setLocaleChain(chainFor(*_localeManager, {localeID}));
    _savedData.set(LOCALE_PRESET, localeID);
    _savedData.flushData();
    onLocaleChanged_Sig.dispatch(localeID);
    return true;
}

void KelvEngine::onLocalesLoaded() {
    _localeManager->onBundleLoaded_Sig.remove(this);
    if (_loadDisplay) _loadDisplay->text = "Initializing Game";
    showLoadProgress(localesLoaded);
    essential("start", [this] { initializeGame(); });
    // Looked up only after initializeGame(), so that a manager the game makes there is found.
    if (AchievementManager* achievements = Game::achievementsManager()) {
        achievements->onAchievementUnlocked_Sig.add(this,
                                                    [this](IAchievement& unlocked) { showAchievement(unlocked); });
    }
    listenToApplication();
    // Set last: started() is still false while initializeGame() runs.
    _started = true;
}

// Takes the load bar down, which is why overrides call it last. Progress reported after that has
// no bar to show on and is ignored.
void KelvEngine::initializeGame() {
    loadDisplayUpdateOnInit(1);
    loadDisplayDispose();
}

void KelvEngine::listenToApplication() {
    Lifecycle& lifecycle = Lifecycle::getInstance();
    lifecycle.activated.add(this, &KelvEngine::onMobileActivate);
    lifecycle.deactivated.add(this, &KelvEngine::onMobileDeactivate);
    lifecycle.exiting.add(this, &KelvEngine::onMobileAppExit);
    Input::getInstance().key.add(this, [this](const KeyEvent& event) {
        // Releases are dropped here.
        if (event.down) onMobileKeyPropagate(event);
    });
}

void KelvEngine::showAchievement(const IAchievement& achievement, Texture* iconTexture) {
    const auto popUp = stage().addChild(make<DefaultAchmntPopUp>(achievement.title(), iconTexture));
    // The pop-up starts just outside the stage, its right edge on the stage's left one: a width of
    // 300 gives x = -300.
    popUp->setPosition(-popUp->width(), 32);
}

// Call it once the assets have loaded. Until then getSound() gives null for each name, and names
// without a clip are skipped. Only the music is added as permanent.
void KelvEngine::registerSounds() {
    if (!_assets) return;
    const auto add = [this](const std::vector<std::string>& names, std::string_view group, bool permanent) {
        for (const std::string& name : names) {
            if (SoundClip* clip = AAssets::getSound(name)) sound().addSound(name, clip, group, permanent);
        }
    };
    const ASoundAssets& lists = _assets->soundAssets();
    add(lists.soundNames, SoundManager::GROUP_SFX, false);
    add(lists.uiSoundNames, SoundManager::GROUP_UI, false);
    add(lists.musicNames, SoundManager::GROUP_BGM, true);
}

void KelvEngine::showLoadProgress(double ratio) {
    if (_loadDisplay) _loadDisplay->progress(ratio);
}

// Halfway through initializeGame() the bar stands at 0.75 + 0.25 * 0.5 = 0.875.
void KelvEngine::loadDisplayUpdateOnInit(double ratio) {
    showLoadProgress(localesLoaded + (1 - localesLoaded) * ratio);
}

void KelvEngine::loadDisplayDispose() {
    _loadDisplay.disposeAndReset();
}

}  // namespace trx

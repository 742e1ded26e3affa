#pragma once

#include "kelve/utils/datastructure/DataStorage.hpp"
#include "platform/scene/SceneEngine.hpp"

namespace trx {

class AAssets;
class IAchievement;
class Image;
class LoadDisplay;
class LocaleManager;
class ScreenManager;
class Texture;
struct KeyEvent;

/// Base of the application class. It keeps the engine's settings, runs the start-up chain (assets, languages, then
/// initializeGame()), drives the screen manager, and is where game events that nobody handles end.
class KelvEngine : public SceneEngine {
public:
    static constexpr const char* KELVE_VERSION = "0.1.20.23";
    // The keys of the settings store.
    static constexpr const char* SOUND_STATE = "soundState";
    static constexpr const char* GRAPHICS_PRESET = "graphicsPreset";
    static constexpr const char* LOCALE_PRESET = "locale";
    /// As the saved locale: follow the system's languages.
    static constexpr const char* SYSTEM_LOCALE = "default";

    // The sound states.
    static constexpr int ALL_SOUND_ON = 0;
    static constexpr int MUSIC_OFF = 1;
    static constexpr int ALL_SOUND_OFF = 2;

    /// Throws a StateError while there is none.
    static KelvEngine& getInstance();
    /// Null while there is none.
    static KelvEngine* existingInstance();

    explicit KelvEngine(std::vector<double> assetSizes = {1});

    /// Makes the screen manager and sets the start-up chain going. Call it once.
    void start();
    /// Whether the start-up chain has come to its end.
    bool started() const { return _started; }

    /// Returns whether the error goes on to be printed.
    virtual bool uncaughtErrorReport(int errorID, const std::string& message, const std::string& name,
                                     const std::string& stackTrace);
    virtual void doGameAction(std::string_view /*gameEvent*/, const Value& /*params*/) {}

    // Settings. Each is saved at once, and announced.

    int soundControlState() const { return _savedData.integer(SOUND_STATE); }
    /// An unknown state leaves the sound as it is.
    void setSoundControlState(int state);
    /// Silences everything for the time being, without touching the saved state.
    void setSoundSuspended(bool suspended) { applySoundState(suspended ? ALL_SOUND_OFF : soundControlState()); }
    std::string graphicSettings() const { return _savedData.text(GRAPHICS_PRESET); }
    void setGraphicSettings(const std::string& preset);
    std::string getLocale() const { return _savedData.text(LOCALE_PRESET); }
    /// False for a locale that is not loaded.
    bool setLocale(const std::string& localeID);

    /// Of the assets, from 0 to exactly 1, at which the languages are loaded.
    void loadProgress(double ratio);
    /// Hands the loaded sounds to the sound manager, each list to its group.
    void registerSounds();

    /// Repeating the present state changes nothing.
    void onMobileActivate();
    void onMobileDeactivate();
    bool mobileActive() const { return _mobileActive; }
    /// Hears every key that goes down, and passes none on: no key feeds the back-key chain.
    virtual void onMobileKeyPropagate(const KeyEvent&) {}

    // Each is null until the start-up chain has made it.
    ScreenManager* screenManager() const { return _screenManager; }
    AAssets* assets() const { return _assets; }
    LocaleManager* localeManager() const { return _localeManager; }
    LoadDisplay* loadDisplay() const { return _loadDisplay; }

    /// A store for whatever the engine's widgets have to remember.
    DataStorage& utilsData() { return _utilsData; }

    std::string GAME_VERSION = "0.0.0.0";
    std::string localeBundleName = "locale";

    Signal<int> onSoundStateChanged_Sig;
    Signal<const std::string&> onGraphicSettingsChanged_Sig;
    Signal<const std::string&> onLocaleChanged_Sig;
    /// Before anything else of a frame's update.
    Signal<> onEarlyEnterFrame_Sig;

protected:
    void construct() override;
    void onDispose() override;
    void handleEnterFrame(double timeDelta) override;
    void handlePlayingChange(bool playing) override;
    virtual void handleStageDeactivated();
    virtual void handleStageActivated();
    virtual void onMobileKeyPressed(const KeyEvent& event);
    virtual void onMobileAppExit() {}

    // The start-up chain, in its order.

    /// Clears the keyboard's actions; an override goes on to add the game's.
    virtual void handleAddedToStage();
    virtual void handleGpuReady();
    /// An override makes `_assets` and has it report to loadProgress().
    virtual void loadAssets();
    virtual void loadLocales();
    virtual void onLocalesLoaded();
    /// Overrides build the game, and call their base last.
    virtual void initializeGame();

    /// Fills the load bar's last quarter, which is initializeGame()'s, to that ratio.
    void loadDisplayUpdateOnInit(double ratio);
    void loadDisplayDispose();

    /// Slides a pop-up in from the left edge. Every unlock that Game's achievement manager announces comes here.
    virtual void showAchievement(const IAchievement& achievement, Texture* iconTexture = nullptr);

    Ref<AAssets> _assets;
    /// The frame rate to come back to after a deactivation.
    double savedFps = 60;
    /// Language files read, and to read.
    int loadedAssetsCounter = 0;
    int loadedAssetsMaxVal = 0;

private:
    void applySoundState(int state);
    void showLoadProgress(double ratio);
    /// Sets the chain of the loaded languages for those preferred, and saves its first. False if none suits and
    /// the fallback is missing too.
    bool chooseLocale(const std::vector<std::string>& preferred);
    void listenToApplication();

    mutable DataStorage _savedData{"__engine"};
    DataStorage _utilsData{"__kx_utils"};
    Ref<ScreenManager> _screenManager;
    Ref<LocaleManager> _localeManager;
    Ref<LoadDisplay> _loadDisplay;
    Ref<Image> _launchImage;
    bool _mobileActive = true;
    bool _started = false;
};

}  // namespace trx

#pragma once

#include "kelve/screen/Screen.hpp"

namespace trx {

class ALevel;
class Image;

/// A screen that hosts a scene, made anew at every activation. The scene is no child of the screen: the engine shows it
/// beneath, and disposes it once the screen is left.
class ALevelScreen : public Screen {
public:
    /// Makes the scene of the number under "level" in the parameters, or of 0.
    virtual Ref<ALevel> createLevel(const Value& params = {});

    /// Ready, and the signal dispatched, once the engine has initialised the new scene.
    Signal<>* activateScreen(const Value& params = {}) override;
    void deactivateScreen() override;
    void showScreen() override;
    void hideScreen() override;
    void renderToTexture(RenderTexture& renderTexture) override;
    void onTransitionStart() override;
    void onScreenReady() override;

    bool onMobileKeyPropagate(const KeyEvent& event) override;
    void onMobileDeactivate() override;
    void onMobileActivate() override;

    /// Draws the scene into levelScreenShot(), which the caller places, as sharp as the stage times `sharpness`. False
    /// if there is no texture to be had.
    bool createLevelScreenShot(double sharpness = 1);
    void disposeLevelScreenShot();
    Image* levelScreenShot() const { return _levelScreenShot; }

    /// Null before the first activation, and once the scene has been disposed.
    ALevel* currentLevel() const { return _level; }
    /// -1 before the first activation.
    int currentLevelNumber() const { return _currentLevelNumber; }

    Signal<> onActivationComplete_Sig;

protected:
    /// The scene factory; null for a number without a scene.
    virtual Ref<ALevel> getLevel(int type);
    /// The scene has been made, but not yet initialised.
    virtual void preInitializeLevel(const Value& /*params*/) {}
    virtual void onStateReadySignalReceived();
    /// Makes the initialised scene current and updates it once. Overrides go on to set it up.
    virtual void onStateReady();

    void onExternalWindowWillOpen() override;
    void onExternalWindowWillClose() override;
    void onExternalWindowClosed() override;
    bool windowsStopSimulation() const override { return true; }
    void onDispose() override;

    Weak<ALevel> _level;
    Value activationParams;

private:
    void requestScreen(std::string_view screen, Value params);
    void restartLevel();
    void restartLevelLite();
    void disconnectLevel();

    int _currentLevelNumber = -1;
    Ref<RenderTexture> _screenShotTexture;
    Ref<Image> _levelScreenShot;
};

}  // namespace trx

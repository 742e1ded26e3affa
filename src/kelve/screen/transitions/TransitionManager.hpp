#pragma once

#include "kelve/screen/transitions/ATransition.hpp"

#include <map>

namespace trx {

class RenderTexture;
class Screen;

/// Presets may share a transition and differ only in their parameters.
struct TransitionPreset {
    Ref<ATransition> transition;
    std::optional<TransitionParams> transitionParams;
};

/// Keeps the presets and which pair of screens uses which, and shows the transition that is running.
class TransitionManager : public Sprite {
public:
    void registerTransitionPreset(Ref<ATransition> transition, std::optional<TransitionParams> transitionParams,
                                  std::string transitionID);
    /// Null for an unknown id.
    const TransitionPreset* getTransitionPreset(std::string_view transitionPresetID) const;

    /// The table is directed.
    void registerScreen2ScreenTransition(std::string fromScreenID, std::string toScreenID, std::string transitionID);
    /// The pair's preset id, else the default one.
    std::string getScreen2ScreenTransition(const std::string& fromScreenID, const std::string& toScreenID) const;

    /// Draws as a change does, once, so that the first change does not have to wait for the driver to compile its
    /// shaders.
    void warmUp();

    /// Makes a preset the current one; an unknown id leaves the manager idle, as it is again after each completion.
    void setTransition(std::string_view transitionID);
    void resetAnimation();
    void startAnimation();
    void renderToFirstTexture(Screen& screen);
    void renderToSecondTexture(Screen& screen);
    /// Gives the second picture its memory if it has none yet, so that the frame that draws into it does not also
    /// take that; says whether it did.
    bool prepareSecondTexture();

    /// Null while idle: the pair, each of the stage's size, is held only while a change runs.
    RenderTexture* firstRenderTexture() const { return _firstTexture.get(); }
    RenderTexture* secondRenderTexture() const { return _secondTexture.get(); }

    /// For the pairs without an entry; empty for no transition.
    std::string defaultTransitionPresetID;
    Signal<> onTransitionComplete_Sig;

private:
    void releaseTransition();
    void complete();

    std::map<std::string, TransitionPreset, std::less<>> _presets;
    std::map<std::pair<std::string, std::string>, std::string> _screenPresets;
    TransitionPreset _current;
    Ref<RenderTexture> _firstTexture;
    Ref<RenderTexture> _secondTexture;
};

}  // namespace trx

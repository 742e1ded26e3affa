/*
 * Looks presets up by id and runs one at a time over two textures of the stage's size.
 * setTransition() has to come first, as it makes the textures that the screens are drawn into and
 * hands them to the transition; resetAnimation() and startAnimation() then pass on the preset's
 * parameters. The transition's completion signal leads to complete(), which frees the pair and
 * passes the signal on. While no preset is current, the calls that render and animate do nothing.
 */
#include "kelve/screen/transitions/TransitionManager.hpp"

#include "kelve/screen/Screen.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"

namespace trx {

namespace {}  // namespace

void TransitionManager::registerTransitionPreset(Ref<ATransition> transition,
                                                 std::optional<TransitionParams> transitionParams,
                                                 std::string transitionID) {
    // A second registration under the same id replaces the first. A change that is running keeps
    // its own copy in _current.
    _presets[std::move(transitionID)] = {std::move(transition), std::move(transitionParams)};
}

const TransitionPreset* TransitionManager::getTransitionPreset(std::string_view transitionPresetID) const {
    const auto found = _presets.find(transitionPresetID);
    // A preset registered with a null transition counts as unknown, so one that is returned has a
    // transition.
    return found != _presets.end() && found->second.transition ? &found->second : nullptr;
}

void TransitionManager::registerScreen2ScreenTransition(std::string fromScreenID, std::string toScreenID,
                                                        std::string transitionID) {
    _screenPresets[{std::move(fromScreenID), std::move(toScreenID)}] = std::move(transitionID);
}

std::string TransitionManager::getScreen2ScreenTransition(const std::string& fromScreenID,
                                                          const std::string& toScreenID) const {
    const auto found = _screenPresets.find({fromScreenID, toScreenID});
    // An entry wins over the default even if no preset has its id, since the id is looked up only
    // in setTransition().
    return found == _screenPresets.end() ? defaultTransitionPresetID : found->second;
}

void TransitionManager::warmUp() {
    // Shaders do not depend on the size, and the driver may hold the last textures that it drew with for a while.
    constexpr double scale = 1.0 / 64;
    const Ref<RenderTexture> first = RenderTexture::ofStage(scale);
    const Ref<RenderTexture> second = RenderTexture::ofStage(scale);
    const auto picture = make<Image>(first);
    // Drawn with the image's initial blend mode and then with none, so that the driver has met
    // both before a change needs them.
    second->draw(*picture);
    picture->setBlendMode(BlendMode::None);
    second->draw(*picture);

    // Drivers compile a shader anew for the window. The frame that follows paints over this.
    const Stage& stage = Stage::getInstance();
    Renderer::Pass(Renderer::getInstance(), stage.viewport(), stage.area()).draw(*picture);
    picture->dispose();
    first->dispose();
    second->dispose();
}

void TransitionManager::setTransition(std::string_view transitionID) {
    // A change that is still running is dropped here, without its completion signal.
    releaseTransition();
    const TransitionPreset* preset = getTransitionPreset(transitionID);
    if (!preset) return;

    // The second is drawn into only once the screen that the change enters is ready, some frames later.
    _firstTexture = RenderTexture::ofStage();
    _secondTexture = RenderTexture::ofStageWhenDrawnInto();
    _current = *preset;
    _current.transition->setTextures(_firstTexture, _secondTexture);
    _current.transition->onTransitionComplete_Sig.add(this, &TransitionManager::complete);
    addChild(_current.transition);
}

void TransitionManager::releaseTransition() {
    // Emptying _current first makes a nested call return at once, while the local reference keeps
    // the transition for the steps below. It has to give up the textures before they are disposed.
    const Ref<ATransition> transition = std::exchange(_current, {}).transition;
    if (!transition) return;
    transition->onTransitionComplete_Sig.remove(this);
    transition->setTextures(nullptr, nullptr);
    removeChild(transition);
    _firstTexture.disposeAndReset();
    _secondTexture.disposeAndReset();
}

void TransitionManager::resetAnimation() {
    if (_current.transition) _current.transition->resetAnimation(_current.transitionParams);
}

void TransitionManager::startAnimation() {
    // Completion empties _current, so the copy keeps the transition and the parameters, which are
    // passed by reference, alive until the call returns.
    const TransitionPreset preset = _current;  // it may complete at once
    // No completion signal follows in this case, so a caller must not wait for one.
    if (!preset.transition) return;
    Stage::getInstance().setColor(preset.transition->backgroundColor);
    preset.transition->startAnimation(preset.transitionParams);
}

void TransitionManager::renderToFirstTexture(Screen& screen) {
    if (RenderTexture* texture = firstRenderTexture()) screen.renderToTexture(*texture);
}

void TransitionManager::renderToSecondTexture(Screen& screen) {
    if (RenderTexture* texture = secondRenderTexture()) screen.renderToTexture(*texture);
}

bool TransitionManager::prepareSecondTexture() {
    RenderTexture* texture = secondRenderTexture();
    return texture && texture->takePixelsAhead();
}

void TransitionManager::complete() {
    releaseTransition();  // first, since a listener may begin the next change
    onTransitionComplete_Sig.dispatch();
}

}  // namespace trx

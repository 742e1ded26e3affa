#include "kelve/screen/transitions/TransitionManager.hpp"

#include "kelve/screen/Screen.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"

namespace trx {

namespace {

void prepare(Ref<RenderTexture>& texture) {
    const Rectangle& viewport = Stage::getInstance().viewport();
    if (texture && texture->nativeWidth() == viewport.width && texture->nativeHeight() == viewport.height) {
        texture->clear();
    } else {
        texture = RenderTexture::ofStage();
    }
}

}  // namespace

void TransitionManager::registerTransitionPreset(Ref<ATransition> transition,
                                                 std::optional<TransitionParams> transitionParams,
                                                 std::string transitionID) {
    _presets[std::move(transitionID)] = {std::move(transition), std::move(transitionParams)};
}

const TransitionPreset* TransitionManager::getTransitionPreset(std::string_view transitionPresetID) const {
    const auto found = _presets.find(transitionPresetID);
    return found != _presets.end() && found->second.transition ? &found->second : nullptr;
}

void TransitionManager::registerScreen2ScreenTransition(std::string fromScreenID, std::string toScreenID,
                                                        std::string transitionID) {
    _screenPresets[{std::move(fromScreenID), std::move(toScreenID)}] = std::move(transitionID);
}

std::string TransitionManager::getScreen2ScreenTransition(const std::string& fromScreenID,
                                                          const std::string& toScreenID) const {
    const auto found = _screenPresets.find({fromScreenID, toScreenID});
    return found == _screenPresets.end() ? defaultTransitionPresetID : found->second;
}

void TransitionManager::warmUp() {
    prepare(_firstTexture);
    prepare(_secondTexture);
    const auto picture = make<Image>(_firstTexture);
    _secondTexture->draw(*picture);
    picture->setBlendMode(BlendMode::None);
    _secondTexture->draw(*picture);

    // Drivers compile a shader anew for the window. The frame that follows paints over this.
    const Stage& stage = Stage::getInstance();
    Renderer::Pass(Renderer::getInstance(), stage.viewport(), stage.area()).draw(*picture);
}

void TransitionManager::setTransition(std::string_view transitionID) {
    releaseTransition();
    const TransitionPreset* preset = getTransitionPreset(transitionID);
    if (!preset) return;

    prepare(_firstTexture);
    prepare(_secondTexture);
    _current = *preset;
    _current.transition->setTextures(_firstTexture, _secondTexture);
    _current.transition->onTransitionComplete_Sig.add(this, &TransitionManager::complete);
    addChild(_current.transition);
}

void TransitionManager::releaseTransition() {
    const Ref<ATransition> transition = std::exchange(_current, {}).transition;
    if (!transition) return;
    transition->onTransitionComplete_Sig.remove(this);
    transition->setTextures(nullptr, nullptr);
    removeChild(transition);
}

void TransitionManager::resetAnimation() {
    if (_current.transition) _current.transition->resetAnimation(_current.transitionParams);
}

void TransitionManager::startAnimation() {
    const TransitionPreset preset = _current;  // it may complete at once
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

void TransitionManager::complete() {
    releaseTransition();  // first, since a listener may begin the next change
    onTransitionComplete_Sig.dispatch();
}

}  // namespace trx

#pragma once

#include "kelve/events/GameEventOwner.hpp"
#include "platform/display/Sprite.hpp"

namespace trx {

class RenderTexture;

/// The top window layer: an opener of windows that depends on no screen, and so outlasts screen changes.
class WindowHolder : public Sprite, public GameEventOwner {
public:
    WindowHolder();

    /// Handles CLOSE_WINDOW alone.
    bool doGameAction(std::string_view gameEvent, const Value& params = {}) override;

    void renderToTexture(RenderTexture& renderTexture);
    void showScreen() { setVisible(true); }
    void hideScreen() { setVisible(false); }

protected:
    void construct() override;
    virtual void initialize() { setCatchingGameEvents(true); }
    void onDispose() override;
    bool canOpenWindows() const override { return stage() != nullptr; }
};

}  // namespace trx

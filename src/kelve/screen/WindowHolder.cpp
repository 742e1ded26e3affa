/*
 * Hosts windows above the screens and passes just one game event, the closing of a window, to the
 * shared window handling. It refuses the others, so ScreenManager can send them further out.
 */
#include "kelve/screen/WindowHolder.hpp"

#include "platform/display/RenderTexture.hpp"

namespace trx {

WindowHolder::WindowHolder() : GameEventOwner(static_cast<Sprite&>(*this)) {}

void WindowHolder::construct() {
    Sprite::construct();
    initialize();
}

void WindowHolder::onDispose() {
    disposeOwnership();
    Sprite::onDispose();
}

bool WindowHolder::doGameAction(std::string_view gameEvent, const Value& params) {
    return gameEvent == GameEvent::CLOSE_WINDOW && GameEventOwner::doGameAction(gameEvent, params);
}

void WindowHolder::renderToTexture(RenderTexture& renderTexture) {
    renderTexture.draw(*this);
}

}  // namespace trx

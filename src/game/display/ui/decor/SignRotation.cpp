/*
 * Lays a smaller star of seven rays over one of five and advances their angles in render(), so the
 * turning follows drawn frames and not elapsed time.
 */
#include "game/display/ui/decor/SignRotation.hpp"

#include "game/display/ui/decor/SignSprite.hpp"
#include "platform/display/Renderer.hpp"

namespace trx {

namespace {
/// Radians per drawn frame at speed 1.
constexpr double outerTurn = 0.005;
constexpr double innerTurn = -0.003;
}  // namespace

void SignRotation::construct() {
    Sprite::construct();
    _outer = addChild(make<SignSprite>(5, 10, false));
    _inner = addChild(make<SignSprite>(7, 10, false));
    _inner->setScale(0.8);
    if (_additive) setBlendMode(BlendMode::Add);
}

void SignRotation::render(Renderer& renderer) {
    // Passes that do not count as a frame draw the stars without turning them further.
    if (renderer.countsFrame()) {
        _outer->setRotation(_outer->rotation() + outerTurn * _speed);
        _inner->setRotation(_inner->rotation() + innerTurn * _speed);
    }
    Sprite::render(renderer);
}

}  // namespace trx

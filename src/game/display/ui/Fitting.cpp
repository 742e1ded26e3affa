/*
 * Small helpers for views: a texture lookup that fails loudly with the missing name instead of
 * passing on null, and centring by bounds.
 */
#include "game/display/ui/Fitting.hpp"

#include "kelve/assets/AAssets.hpp"
#include "platform/core/Errors.hpp"

namespace trx {

Ref<Image> imageOf(std::string_view textureName) {
    Texture* texture = AAssets::getTexture(textureName);
    if (!texture) throw ArgumentError("there is no texture \"" + std::string(textureName) + "\"");
    return make<Image>(texture);
}

void centerAt(DisplayObject& object, Point center) {
    place(object, anchor::center, center);
}

}  // namespace trx

#include "game/display/ui/Fitting.hpp"

#include "kelve/assets/AAssets.hpp"
#include "platform/core/Errors.hpp"

namespace trx {

Ref<Image> imageOf(std::string_view textureName) {
    Texture* texture = AAssets::getTexture(textureName);
    if (!texture) throw ArgumentError("there is no texture \"" + std::string(textureName) + "\"");
    return make<Image>(texture);
}

void shrinkToWidth(DisplayObject& object, double maxWidth) {
    const double width = object.localBounds().width;
    object.setScale(width > maxWidth ? maxWidth / width : 1);
}

void centerAt(DisplayObject& object, Point center) {
    // Rounded, because texts cut their positions to whole points.
    const Point position = object.position() + center - object.bounds().center();
    object.setPosition(std::round(position.x), std::round(position.y));
}

}  // namespace trx

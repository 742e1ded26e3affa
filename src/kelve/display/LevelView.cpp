/*
 * Adds an object's art as the base does, then turns updateArtEnabled off if the art is static.
 */
#include "kelve/display/LevelView.hpp"

#include "platform/scene/SceneSprite.hpp"

namespace trx {

void LevelView::addArt(SceneSprite& object) {
    SceneView::addArt(object);
    if (object.staticArt) object.updateArtEnabled = false;
}

}  // namespace trx

#pragma once

#include "platform/scene/SceneSprite.hpp"

namespace trx {

/// The sky behind a driving scene: five screens wide and high, centred on its position. It never scrolls sideways, and
/// takes part in a tenth of the camera's rise and fall. Without a texture of that name it shows nothing.
class StaticBackground : public SceneSprite {
public:
    /// `width` and `height` are the screen's, in points.
    StaticBackground(std::string name, std::string_view textureName, double width, double height,
                     SceneSpriteParams params = {});
};

}  // namespace trx

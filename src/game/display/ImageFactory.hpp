#pragma once

#include "game/display/EmptyImage.hpp"

#include <optional>
#include <string_view>

namespace trx {

/// The game's pool of small images. An image belongs to its taker, who may give it back, keep it or dispose it.
class ImageFactory {
public:
    /// An unknown name gives the default texture. Without a name, the image shows what it showed last.
    static Ref<EmptyImage> getImage(std::optional<std::string_view> textureId = {});
    static Ref<EmptyImage> getImageSetTexture(Texture* texture);
    /// Gives an image back, which takes it off the display.
    static void setImage(EmptyImage* image);
};

}  // namespace trx

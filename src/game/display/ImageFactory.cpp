/*
 * Hands out images from one shared pool and takes them back, setting a texture on the way out when
 * one is asked for.
 */
#include "game/display/ImageFactory.hpp"

#include "game/display/PoolImages.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/core/Singleton.hpp"

namespace trx {

namespace {
// A type of its own, by which singleton and existingSingleton find this pool.
struct SharedImagePool : PoolImages {
    SharedImagePool() : PoolImages(50, 20) {}
};
}  // namespace

Ref<EmptyImage> ImageFactory::getImage(std::optional<std::string_view> textureId) {
    if (textureId) return getImageSetTexture(AAssets::getTexture(*textureId));
    return singleton<SharedImagePool>()._getObject();
}

Ref<EmptyImage> ImageFactory::getImageSetTexture(Texture* texture) {
    Ref<EmptyImage> image = singleton<SharedImagePool>()._getObject();
    // A null texture, as from an unknown name, becomes the default one in EmptyImage::setTexture.
    image->setTexture(texture);
    return image;
}

void ImageFactory::setImage(EmptyImage* image) {
    // Owners also give images back while the game ends, when the pool may have gone.
    if (auto* pool = existingSingleton<SharedImagePool>()) {
        // Looks up the pool without making one; if there is none, the image is only taken off its
        // parent.
        pool->_setObjectToPool(image);
    } else if (image) {
        image->removeFromParent();
    }
}

}  // namespace trx

/*
 * Keeps an image supplied with a texture: a null one is swapped for a shared white default, both
 * at construction and in setTexture.
 */
#include "game/display/EmptyImage.hpp"

#include "platform/core/Singleton.hpp"
#include "platform/display/Tween.hpp"

namespace trx {

namespace {

struct DefaultTexture {
    Ref<Texture> texture = Texture::fromBitmap(Bitmap(2, 2, Pixel::of(0xFFFFFF)));
};

Ref<Texture> orDefault(Ref<Texture> texture) {
    return texture ? std::move(texture) : Ref<Texture>(&EmptyImage::DEFAULT_TEXTURE());
}

}  // namespace

Texture& EmptyImage::DEFAULT_TEXTURE() {
    return *singleton<DefaultTexture>().texture;
}

EmptyImage::EmptyImage(Ref<Texture> texture) : Image(orDefault(std::move(texture))) {}

void EmptyImage::setTexture(Ref<Texture> texture) {
    Image::setTexture(orDefault(std::move(texture)));
    // Without this the image would keep the size of its former texture.
    readjustSize();
}

void EmptyImage::_clean() {
    // Tweens go first, so that none still running can alter the values reset below. The texture
    // and the _pooled flag are left as they are.
    removeTweens(this);
    removeFromParent();
    setPosition(0, 0);
    setScale(1);
    setAlpha(1);
    setRotation(0);
    setBlendMode(BlendMode::Normal);
    setColor(0xFFFFFF);
    setVisible(true);
    setTouchable(true);
    setPivot(0, 0);
    setFilter(nullptr);
}

}  // namespace trx

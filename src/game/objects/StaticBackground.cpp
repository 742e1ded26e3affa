/*
 * Wraps the named texture in a stretched image and hands that to SceneSprite as its view.
 */
#include "game/objects/StaticBackground.hpp"

#include "kelve/assets/AAssets.hpp"
#include "platform/display/Image.hpp"

namespace trx {

namespace {

constexpr double screensCovered = 5;

SceneSpriteParams withSky(SceneSpriteParams params, Texture* texture, double width, double height) {
    if (!texture) return params;
    const auto sky = make<Image>(texture);
    sky->alignPivot();
    // A texture 512 wide on a screen 1024 wide gets the scale 1024 / 512 * 5 = 10 and so covers
    // 5120.
    sky->setScale(width / texture->width() * screensCovered, height / texture->height() * screensCovered);
    params.view = sky;
    return params;
}

}  // namespace

StaticBackground::StaticBackground(std::string name, std::string_view textureName, double width, double height,
                                   SceneSpriteParams params)
    : SceneSprite(std::move(name), withSky(std::move(params), AAssets::getTexture(textureName), width, height)) {
    parallax = {0, 0.1};
}

}  // namespace trx

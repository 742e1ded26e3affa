/*
 * Paints one still picture of the stage into a texture, layer by layer: black, then the scene,
 * then a temporary sprite of captions. The captions exist only for that one draw. Their distance
 * text comes from the same function that a caller can use beforehand, so both texts share one
 * style, one format and one set of filters.
 */
#include "game/level/run/RunPhoto.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/ui/Fitting.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Stage.hpp"

#include <fmt/core.h>

namespace trx {

namespace {

Ref<Sprite> makeCaptions(int meters) {
    const Rectangle stage = Stage::getInstance().area();
    // The band and the distance share this point, 44 above the stage's bottom: y is 596 on a stage
    // 640 high.
    const Point bandCenter{stage.center().x, stage.height - 44};
    auto captions = make<Sprite>();

    const auto band = captions->addChild(imageOf("progress_gas_particle"));
    band->alignPivot();
    band->setRotation(pi);
    band->setScale(50, 2.64);
    band->setBlendMode(BlendMode::Add);
    band->setPosition(bandCenter);

    captions->addChild(imageOf("title"))->setPosition(30, 20);

    const auto distance = captions->addChild(writeRunPhotoDistance(meters));
    place(*distance, anchor::center, bandCenter - Point{0, 6});
    return captions;
}

}  // namespace

Ref<MTextField> writeRunPhotoDistance(int meters) {
    const TextFilters outlineAndShadow{{.blurX = 10, .blurY = 5, .strength = 10},
                                       {.alpha = 0.8, .blurX = 8, .blurY = 8, .distance = 6}};
    auto distance = GFont::_getFontStyleHugeGoldCustomFilter(80, GFont::COLOR_GOLD, outlineAndShadow);
    distance->_setText(fmt::format("{} m", meters));
    return distance;
}

Ref<RenderTexture> takeRunPhoto(Sprite& scene, int meters) {
    auto photo = RenderTexture::ofStage();
    const Ref<Sprite> captions = makeCaptions(meters);
    // Opaque black, so places the scene leaves unpainted do not stay transparent.
    photo->clear(0x000000, 1);
    photo->draw(scene);
    photo->draw(*captions);
    captions->dispose();
    return photo;
}

}  // namespace trx

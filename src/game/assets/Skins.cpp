/*
 * Builds the nine-slice skins from drawn discs and loaded frame textures, and registers each under
 * an alias through AAssets.
 */
#include "game/assets/Skins.hpp"

#include "kelve/assets/AAssets.hpp"
#include "kelve/utils/RenderUtils.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Texture.hpp"

namespace trx {

namespace {

void registerDisc(std::string_view alias, Color color) {
    // The stretching middle runs from 4 to 6 both ways, so it is centred on 5 and leaves the round
    // edge unstretched.
    AAssets::createScale9Image(RenderUtils::getCircleTexture(5, {.fillColor = color}), alias, {4, 4, 2, 2});
}

/// A frame that stretches in its very middle.
void registerFrame(std::string_view alias, const std::string& textureName) {
    Texture* texture = AAssets::getTexture(textureName);
    // Fails here with the texture's name, before the null pointer is used below.
    if (!texture) throw IOError("the texture " + textureName + " is missing");
    // An odd width has one middle pixel and an even one has two: 21 gives 1, 20 gives 2. The width
    // decides for the height as well.
    const double middle = toInt32(texture->width()) % 2 == 1 ? 1 : 2;
    const double x = half(texture->width());
    const double y = half(texture->height());
    AAssets::createScale9Image(texture, alias, {x, y, middle, middle});
}

}  // namespace

void registerSkins() {
    registerDisc("basic", 0xCCCCCC);
    registerDisc("dark", 0x333333);
    registerFrame("screwedGold", "scale9_small_yellow");
    registerFrame("screwed", "scale9");
    registerFrame("print", "photo_paper");
}

}  // namespace trx

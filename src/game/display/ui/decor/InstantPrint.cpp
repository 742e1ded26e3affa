#include "game/display/ui/decor/InstantPrint.hpp"

#include "kelve/assets/AAssets.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/NineSliceImage.hpp"
#include "platform/display/RenderTexture.hpp"

namespace trx {

namespace {
/// The photo's size with its margins: 0.03 of its width at each side, 0.03 of its height on top and 0.25 below.
constexpr double widthWithSides = 1.06;
constexpr double heightWithTop = 1.06;
constexpr double heightWithStrip = 1.28;
constexpr Color paperColor = 0xEEEEEE;
}  // namespace

Ref<NineSliceImage> InstantPrint::paper(Point photoSize) {
    const int width = toInt32(photoSize.x * widthWithSides);
    auto paper = AAssets::getScale9Image("print");
    paper->setWidth(width);
    paper->setHeight(toInt32(photoSize.y * heightWithStrip));
    paper->setColor(paperColor);
    paper->setPivot(width >> 1, toInt32(photoSize.y * heightWithTop) >> 1);
    return paper;
}

// The GPU skips pixels below half size, so the copy is made in steps.
Ref<Texture> InstantPrint::reduced(Ref<Texture> photo, double scale) {
    const double step = std::max(scale, 0.5);
    const auto copy = make<RenderTexture>(photo->width(), photo->height(), photo->scale() * step);
    copy->draw(*make<Image>(photo));
    return step > scale ? reduced(copy, scale / step) : Ref<Texture>(copy);
}

}  // namespace trx

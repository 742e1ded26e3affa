#include "game/display/ui/decor/InstantPrint.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/RenderTexture.hpp"

namespace trx {

namespace {
/// The margins, as fractions of the photo's size: at the sides and the top, and at the bottom.
constexpr double border = 0.03;
constexpr double strip = 0.25;
constexpr Color paperColor = 0xEEEEEE;
}  // namespace

Ref<Quad> InstantPrint::paper(Point photoSize) {
    const Point size{photoSize.x * (1 + 2 * border), photoSize.y * (1 + border + strip)};
    auto paper = make<Quad>(toInt32(size.x), toInt32(size.y), paperColor);
    paper->setPivot(half(size.x), half(photoSize.y * (1 + 2 * border)));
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

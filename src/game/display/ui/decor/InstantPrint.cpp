#include "game/display/ui/decor/InstantPrint.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/RenderTexture.hpp"

namespace trx {

namespace {
/// The margins, at the sides and the top as a fraction of the photo's width, at the bottom of its height.
constexpr double border = 0.03;
constexpr double strip = 0.25;
constexpr Color paperColor = 0xEEEEEE;
}  // namespace

Ref<Quad> InstantPrint::paper(Point photoSize) {
    const double margin = photoSize.x * border;
    auto paper = make<Quad>(photoSize.x + 2 * margin, margin + photoSize.y * (1 + strip), paperColor);
    paper->setPivot(photoSize.x / 2 + margin, photoSize.y / 2 + margin);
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

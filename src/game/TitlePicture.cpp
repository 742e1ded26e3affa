#include "game/TitlePicture.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/runtime/AppFolder.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace trx {

namespace {

/// Linear filtering from a texture at most this much denser than the screen loses no detail and blurs nothing.
constexpr double densestDrawn = 2;

double splashScale() {
    const Rectangle area = Stage::getInstance().area();
    return std::min(area.width / TitlePicture::size.x, area.height / TitlePicture::size.y);
}

std::string fileOf(std::string_view name, double density) {
    std::string scale = fmt::format("{}", density);
    std::ranges::replace(scale, '.', 'p');
    return fmt::format("startTextures/FSR_{}_{}.png", scale, name);
}

}  // namespace

double TitlePicture::densityFor(double pixelsPerPoint) {
    // A hair below, for the rounding of the stage's viewport.
    const auto covering =
        std::ranges::find_if(densities, [&](double density) { return density >= pixelsPerPoint - 1e-6; });
    return covering == std::end(densities) ? densities[std::size(densities) - 1] : *covering;
}

double TitlePicture::underLoadBar() {
    return std::min(Stage::getInstance().stageWidth() / size.x, 1.0);
}

TitlePicture::TitlePicture(std::string name) : _name(std::move(name)) {
    read(densityFor(std::max(splashScale(), underLoadBar()) * Stage::getInstance().pixelsPerPoint()));
}

void TitlePicture::read(double density) {
    if (density == _density) return;
    const std::string file = fileOf(_name, density);
    _pixels = Bitmap::decode(AppFolder::getInstance().read(file), file);
    _texture = Texture::fromBitmap(_pixels, {.scale = density, .name = file});
    _density = density;
}

Ref<Image> TitlePicture::image(double scale) {
    const double pixelsPerPoint = Stage::getInstance().pixelsPerPoint();
    const double need = scale * pixelsPerPoint;
    // The screen may have changed its size since the file was chosen.
    if ((_density < need && _density < densities[std::size(densities) - 1]) || _density > densestDrawn * need) {
        read(densityFor(need));
    }
    if (_density <= densestDrawn * need) {
        const auto drawn = make<Image>(_texture);
        drawn->setScale(scale);
        return drawn;
    }
    // A screen smaller than the least dense file: resampled to its own pixels.
    const auto pixels = [&](double points) { return std::max(1, toInt32(std::round(points * need))); };
    const Bitmap resampled = _pixels.resized(pixels(size.x), pixels(size.y));
    return make<Image>(Texture::fromBitmap(resampled, {.scale = pixelsPerPoint, .name = fileOf(_name, _density)}));
}

Ref<Image> TitlePicture::fitted() {
    const Rectangle area = Stage::getInstance().area();
    const auto fitting = image(splashScale());
    fitting->setPosition((area.width - fitting->width()) / 2, (area.height - fitting->height()) / 2);
    return fitting;
}

}  // namespace trx

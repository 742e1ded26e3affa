#include "game/TitlePicture.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/runtime/AppFolder.hpp"

#include <algorithm>
#include <cmath>

namespace trx {

TitlePicture::TitlePicture(std::string file)
    : _file(std::move(file)), _pixels(Bitmap::decode(AppFolder::getInstance().read(_file), _file)) {}

Ref<Image> TitlePicture::image(double scale) const {
    const double pixelsPerPoint = Stage::getInstance().pixelsPerPoint();
    const auto pixels = [&](double points) {
        return std::max(1, toInt32(std::round(points * scale * pixelsPerPoint)));
    };
    const Bitmap resampled = _pixels.resized(pixels(size.x), pixels(size.y));
    return make<Image>(Texture::fromBitmap(resampled, {.scale = pixelsPerPoint, .name = _file}));
}

Ref<Image> TitlePicture::fitted() const {
    const Rectangle area = Stage::getInstance().area();
    const auto fitting = image(std::min(area.width / size.x, area.height / size.y));
    fitting->setPosition((area.width - fitting->width()) / 2, (area.height - fitting->height()) / 2);
    return fitting;
}

}  // namespace trx

#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Object.hpp"
#include "platform/display/Bitmap.hpp"

namespace trx {

class Image;

/// The title picture, shown before the assets load and under their load bar. Its file holds three pixels a point, and
/// each image of it is resampled to the screen's own resolution, so that it is as sharp as the rest of the game.
class TitlePicture {
public:
    /// Its size in points.
    static constexpr Point size{720, 360};

    /// Reads and decodes the file.
    explicit TitlePicture(std::string file);

    /// An image that is `scale` times the picture's size on the stage, with one of its pixels to each of the screen's.
    Ref<Image> image(double scale) const;
    /// One as large as fits on the stage, centred on it.
    Ref<Image> fitted() const;

private:
    std::string _file;
    Bitmap _pixels;
};

}  // namespace trx

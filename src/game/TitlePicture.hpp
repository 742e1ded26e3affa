#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Object.hpp"
#include "platform/display/Bitmap.hpp"

#include <string>

namespace trx {

class Image;
class Texture;

/// The title picture, shown before the assets load and under their load bar. Its file is baked at several densities;
/// it reads the least dense one that still has a pixel for each of the screen's, which the GPU then draws at most twice
/// too dense, so that it is as sharp as the rest of the game without resampling it at start-up. The splash and the
/// picture under the load bar share that one texture.
class TitlePicture {
public:
    /// Its size in points.
    static constexpr Point size{720, 360};
    /// The densities its file is baked at, in pixels per point, from the least.
    static constexpr double densities[] = {1, 1.5, 2, 3};

    /// The least of them that covers `pixelsPerPoint`, or the densest.
    static double densityFor(double pixelsPerPoint);

    /// Reads and decodes the file of the picture `name` that suits both of its images on the stage as it is now.
    explicit TitlePicture(std::string name);

    /// An image that is `scale` times the picture's size on the stage, drawn from a texture with at least one pixel to
    /// each of the screen's and at most two.
    Ref<Image> image(double scale);
    /// One as large as fits on the stage, centred on it.
    Ref<Image> fitted();
    /// The size of the one under the load bar, relative to the picture's: never enlarged beyond its size.
    static double underLoadBar();

private:
    /// Reads the file of that density, unless it is the one already read.
    void read(double density);

    std::string _name;
    double _density = 0;
    Bitmap _pixels;
    Ref<Texture> _texture;
};

}  // namespace trx

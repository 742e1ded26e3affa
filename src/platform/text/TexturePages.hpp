#pragma once

#include "platform/core/Object.hpp"

#include <vector>

namespace trx {

class Bitmap;
class Texture;

/// Large textures that the small, short-lived pictures of texts and digits share, so that they are drawn in one batch
/// and a new text makes no new GPU texture.
class TexturePages {
public:
    static constexpr int pageWidth = 1024;
    /// The rows of a page at the densest screens, 3 pixels a point.
    static constexpr int pageHeight = 1024;

    /// The rows of a page of `scale` pixels per point: as many points high as at the densest screens, so that a page
    /// holds as many texts at any size of the window, in steps of 256 rows.
    static int pageRows(double scale);

    static TexturePages& getInstance();

    /// A texture of `scale` pixels per point. Its room is given back when it is disposed or no longer held. A large
    /// bitmap gets a texture to itself.
    Ref<Texture> add(const Bitmap& bitmap, double scale);
    /// Whether a bitmap of this size and `scale` goes on a page rather than a texture of its own.
    static bool sharesAPage(int width, int height, double scale);
    int numPages() const { return static_cast<int>(_pages.size()); }

private:
    class Page;

    std::vector<Ref<Page>> _pages;
};

}  // namespace trx

#include "platform/text/TexturePages.hpp"

#include "platform/core/Singleton.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace trx {
namespace {

/// Clear pixels around each picture, which keep its neighbours and its forerunners out of the filtering.
constexpr int rim = 1;
/// Shelves come in multiples of this height, so that similar pictures can take each other's place.
constexpr int shelfStep = 8;
/// A new page can cost a frame, so this many stay even when empty.
constexpr std::size_t keptPages = 2;
/// The pixels a point of the densest screens, for which a page has all its rows.
constexpr double densestScale = 3;
constexpr int rowsStep = 256;

Bitmap withRim(const Bitmap& bitmap) {
    Bitmap framed(bitmap.width() + 2 * rim, bitmap.height() + 2 * rim);
    for (int y = 0; y < bitmap.height() && !bitmap.empty(); ++y) {
        std::copy_n(&bitmap.pixels()[static_cast<std::size_t>(y) * bitmap.width()], bitmap.width(),
                    &framed.at(rim, y + rim));
    }
    return framed;
}

/// Clearing a whole page would take long, and nothing outside the pictures' rims is ever sampled.
class UnfilledTexture : public Texture {
public:
    UnfilledTexture(Point pixels, double scale) : Texture(pixels, pixels / scale, false) {
        allocatePixels("a text page");
    }
};

/// A stretch of a shelf or of a page's height.
struct Span {
    int start = 0;
    int length = 0;

    int end() const { return start + length; }
};

/// The first place among ordered spans with a gap of `length` before it, and where that gap starts.
template <class Spans>
std::optional<std::pair<typename Spans::iterator, int>> findGap(Spans& spans, int length, int limit) {
    int start = 0;
    auto next = spans.begin();
    for (; next != spans.end() && next->start - start < length; ++next) start = next->end();
    if (start + length > limit) return {};
    return std::pair{next, start};
}

}  // namespace

/// Pictures stand side by side on shelves. A place is free again once its texture has ended.
class TexturePages::Page : public Object {
public:
    explicit Page(double scale)
        : _scale(scale),
          _rows(pageRows(scale)),
          _texture(make<UnfilledTexture>(Point{pageWidth, 1.0 * _rows}, scale)) {}

    double scale() const { return _scale; }
    bool empty() const { return _shelves.empty(); }

    void sweep() {
        for (Shelf& shelf : _shelves) std::erase_if(shelf.places, [](const Place& place) { return !place.texture; });
        std::erase_if(_shelves, [](const Shelf& shelf) { return shelf.places.empty(); });
    }

    /// Null if there is no room.
    Ref<Texture> add(const Bitmap& framed) {
        const int height = (framed.height() + shelfStep - 1) / shelfStep * shelfStep;
        for (Shelf& shelf : _shelves) {
            if (shelf.length < height || shelf.length > height + height / 4) continue;
            if (Ref<Texture> texture = put(framed, shelf)) return texture;
        }
        const auto gap = findGap(_shelves, height, _rows);
        return gap ? put(framed, *_shelves.insert(gap->first, Shelf{{gap->second, height}})) : nullptr;
    }

private:
    struct Place : Span {
        Weak<Texture> texture;
    };
    struct Shelf : Span {
        std::vector<Place> places;
    };

    Ref<Texture> put(const Bitmap& framed, Shelf& shelf) {
        const auto gap = findGap(shelf.places, framed.width(), pageWidth);
        if (!gap) return nullptr;
        const auto [next, x] = *gap;
        _texture->upload(framed, x, shelf.start);
        auto texture = make<Texture>(
            *_texture, Rectangle{(x + rim) / _scale, (shelf.start + rim) / _scale, (framed.width() - 2 * rim) / _scale,
                                 (framed.height() - 2 * rim) / _scale});
        shelf.places.insert(next, Place{{x, framed.width()}, texture});
        return texture;
    }

    double _scale;
    int _rows;
    Ref<Texture> _texture;
    std::vector<Shelf> _shelves;
};

TexturePages& TexturePages::getInstance() {
    return singleton<TexturePages>();
}

int TexturePages::pageRows(double scale) {
    const int rows = static_cast<int>(std::ceil(pageHeight * scale / densestScale / rowsStep - 1e-6)) * rowsStep;
    return std::clamp(rows, rowsStep, pageHeight);
}

bool TexturePages::sharesAPage(int width, int height, double scale) {
    return width <= pageWidth - 2 * rim && height <= pageRows(scale) / 2;
}

Ref<Texture> TexturePages::add(const Bitmap& bitmap, double scale) {
    if (!sharesAPage(bitmap.width(), bitmap.height(), scale)) {
        return Texture::fromBitmap(bitmap, {.scale = scale, .name = "text"});
    }
    for (Page* page : _pages) page->sweep();
    const Bitmap framed = withRim(bitmap);
    Ref<Texture> texture;
    for (Page* page : _pages) {
        if (!texture && page->scale() == scale) texture = page->add(framed);
    }
    if (!texture) texture = _pages.emplace_back(make<Page>(scale))->add(framed);
    if (_pages.size() > keptPages) std::erase_if(_pages, [](const Ref<Page>& page) { return page->empty(); });
    return texture;
}

}  // namespace trx

#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Object.hpp"

#include <optional>
#include <string_view>

namespace trx {

class Bitmap;

struct TextureOptions {
    /// Pixels per point.
    double scale = 1;
    /// Wrap-around sampling, for tiled surfaces.
    bool repeat = false;
    /// Named in errors.
    std::string_view name = "texture";
};

/// What a frame picture keeps clear for the content laid on it, in its points: the band along every edge (its rim) and
/// the square at each corner that its screws or bolts take up.
struct FrameMargins {
    double rim = 0;
    double corners = 0;
};

/// A picture on the GPU, or a region of one. Images hold their texture, so it needs no disposing; a disposed one
/// draws nothing.
class Texture : public Object {
public:
    /// Throws a RangeError beyond the GPU's size limit, and a StateError without a graphics context.
    static Ref<Texture> fromBitmap(const Bitmap& bitmap, const TextureOptions& options = {});
    /// A plain swatch of that size in points.
    static Ref<Texture> fromColor(double width, double height, Color color, double alpha = 1);

    /// A transparent texture of that size in pixels.
    Texture(int nativeWidth, int nativeHeight, const TextureOptions& options);
    /// A region of `parent`, in its points. Regions of one root are drawn in one batch.
    Texture(Texture& parent, const Rectangle& region);

    /// In points.
    double width() const { return _size.x; }
    double height() const { return _size.y; }
    /// In pixels.
    double nativeWidth() const { return _pixels.width; }
    double nativeHeight() const { return _pixels.height; }
    double scale() const { return _pixels.width / _size.x; }
    bool repeats() const { return _repeats; }
    /// Known to have no transparent pixel, so it can be drawn without blending.
    bool opaque() const { return _opaque; }

    /// As the picture declares them, for a frame; none for other pictures.
    const std::optional<FrameMargins>& frameMargins() const { return _frameMargins; }
    void setFrameMargins(FrameMargins margins) { _frameMargins = margins; }

    /// The whole picture that this is a region of, or itself.
    Texture& root() { return _root ? *_root : *this; }
    const Texture& root() const { return _root ? *_root : *this; }
    /// Maps this texture's coordinates, 0 to 1 across it, to its root's.
    Point toRoot(Point uv) const { return {_uv.x + uv.x * _uv.width, _uv.y + uv.y * _uv.height}; }

    /// Replaces the pixels under `bitmap`, placed at (x, y) pixels from this texture's corner.
    void upload(const Bitmap& bitmap, int x = 0, int y = 0);

    /// The root's OpenGL name; 0 while it has no pixels, and once either is disposed.
    unsigned handle() const { return disposed() ? 0 : root()._handle; }
    /// The same, for the renderer: a texture may get its pixels only now.
    unsigned handleForDrawing() const;
    /// Soon to be drawn: a texture that gets its pixels only when first drawn may start reading them now.
    virtual void prepare() {}
    /// For a screen to come: such a texture reads its pixels in a later frame, once no other is being read or sent to
    /// the GPU, one after another in the order asked, so that the pictures read ahead are not in memory twice, decoded
    /// and on the GPU, all at once. Drawn before its turn, it reads them as it would unasked.
    virtual void prepareInTurn() {}
    /// Not to be drawn for a while: such a texture gives its pixels back now, and gets them again as it first did.
    virtual void putAway() {}

protected:
    void onDispose() override;

    /// Has no pixels yet. `size` is in points.
    Texture(Point nativeSize, Point size, bool repeat);

    /// Each takes GPU memory of the native size; `name` is for the errors of fromBitmap().
    void allocatePixels(std::string_view name);
    void holdPixels(const Bitmap& bitmap, std::string_view name);
    /// Sends `count` rows of `rows`, which is as wide as this root texture, from row `first` on, to its rows from row
    /// `to` on, so that a large picture can reach the GPU over several frames. Whether it is opaque is said by
    /// setOpaque().
    void uploadRows(const Bitmap& rows, int first, int count, int to);
    void setOpaque(bool opaque) { _opaque = opaque; }
    void releasePixels();
    virtual void willBeDrawn() {}

private:
    Ref<Texture> _root;
    unsigned _handle = 0;
    Rectangle _pixels;
    Rectangle _uv{0, 0, 1, 1};
    Point _size;
    bool _repeats = false;
    bool _opaque = false;
    std::optional<FrameMargins> _frameMargins;
};

}  // namespace trx

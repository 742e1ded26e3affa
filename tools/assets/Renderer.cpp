/*
 * Parses a picture's SVG with librsvg and draws it through cairo into a bitmap of whole pixels,
 * turning a GError into a BakeError that carries the picture's source.
 */
#include "Renderer.hpp"

#include "BakeError.hpp"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace bake {
namespace {

[[noreturn]] void fail(const Picture& picture, GError* error) {
    const std::string message = g_strchomp(error->message);
    // The text was copied into `message` above, so the error can be freed before the throw.
    g_error_free(error);
    throw BakeError(picture.source, message);
}

}  // namespace

int pixelsFor(double points, double scale) {
    constexpr double roundingNoise = 1e-6;  // 100 × 0.66 is a hair above 66
    return static_cast<int>(std::ceil(points * scale - roundingNoise));
}

Bitmap render(const Picture& picture, double scale) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(), &error),
        g_object_unref);
    if (!document) fail(picture, error);

    Bitmap bitmap(pixelsFor(picture.width, scale), pixelsFor(picture.height, scale));
    bitmap.draw([&](cairo_t* context) {
        // The viewport is in points and cairo does the scaling, so a width of 10.2 at scale 1 is
        // drawn unstretched on 11 pixels.
        const RsvgRectangle viewport{0, 0, picture.width, picture.height};
        cairo_scale(context, scale, scale);
        if (!rsvg_handle_render_document(document.get(), context, &viewport, &error)) fail(picture, error);
    });
    return bitmap;
}

}  // namespace bake

#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Pixels as cairo holds them: premultiplied ARGB words, row by row.
class Bitmap {
public:
    enum class Alpha { premultiplied, straight };

    Bitmap() = default;
    Bitmap(int width, int height);

    /// Reads what `toPng(Alpha::premultiplied)` wrote.
    static Bitmap fromPng(std::string_view png);
    std::string toPng(Alpha alpha) const;

    int width() const { return _width; }
    int height() const { return _height; }
    uint32_t pixel(int x, int y) const { return _pixels[index(x, y)]; }

    void draw(const std::function<void(cairo_t*)>& painter);

    /// Copies `source` to (left, top) and repeats its outermost pixels `border` times on every side.
    void paste(const Bitmap& source, int left, int top, int border = 0);

private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * _width + x; }

    int _width = 0;
    int _height = 0;
    std::vector<uint32_t> _pixels;
};

}  // namespace bake

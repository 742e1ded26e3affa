/*
 * Draws pictures side by side with captions. Rendering comes first because the flow needs each
 * bitmap's size. Frames, names and background then become one SVG, and the bitmaps, gathered on a
 * transparent layer, are painted over it.
 */
#include "ContactSheet.hpp"

#include "Packing.hpp"
#include "Parallel.hpp"
#include "Renderer.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

constexpr int rowWidth = 1800;
constexpr int gap = 10;
constexpr int labelHeight = 18;
constexpr int letterWidth = 7;

/// Flows the boxes into rows, in order, and returns the sheet that holds them.
Box flow(std::vector<Box>& boxes) {
    Box sheet{gap, gap};
    int x = gap;
    int y = gap;
    for (Box& box : boxes) {
        // A box too wide for any row still gets one, as the break needs something to its left.
        // After a box of 1000, one of 900 would reach 1020 + 900 > 1800 and moves down. The
        // sheet's height already includes the gap below the tallest box so far.
        if (x > gap && x + box.width > rowWidth) {
            x = gap;
            y = sheet.height;
        }
        box.x = x;
        box.y = y;
        x += box.width + gap;
        sheet.width = std::max(sheet.width, x);
        sheet.height = std::max(sheet.height, y + box.height + gap);
    }
    return sheet;
}

std::string caption(const std::string& name, const Box& cell, const Bitmap& bitmap) {
    // The half pixel puts the one-pixel line just outside the picture: at x = 10 it is centred on
    // 9.5 and covers pixel 9.
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="none" stroke="#000" opacity=".15"/>)"
                       R"(<text x="{}" y="{}" stroke="#000" stroke-width="2.5" paint-order="stroke">{}</text>)",
                       cell.x - 0.5, cell.y - 0.5, bitmap.width() + 1, bitmap.height() + 1, cell.x,
                       cell.y + cell.height - 4, name);
}

}  // namespace

Bitmap contactSheet(const std::vector<Picture>& pictures, double scale, const std::string& background) {
    std::vector<Bitmap> bitmaps(pictures.size());
    std::vector<Box> cells(pictures.size());
    inParallel(pictures.size(), [&](size_t i) {
        bitmaps[i] = render(pictures[i], scale);
        const int labelWidth = static_cast<int>(pictures[i].name.size()) * letterWidth;
        cells[i] = {std::max(bitmaps[i].width(), labelWidth), bitmaps[i].height() + labelHeight};
    });
    const Box size = flow(cells);

    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" fill="#fff")"
                                  R"( font-family="Poetsen One" font-size="12" stroke-linejoin="round">)"
                                  R"(<rect width="100%" height="100%" fill="{}"/>)",
                                  size.width, size.height, background);
    Bitmap layer(size.width, size.height);
    for (size_t i = 0; i < pictures.size(); ++i) {
        svg += caption(pictures[i].name, cells[i], bitmaps[i]);
        layer.paste(bitmaps[i], cells[i].x, cells[i].y);
    }
    Bitmap sheet = render({"sheet", "contact sheet", svg + "</svg>", 1.0 * size.width, 1.0 * size.height}, 1);
    // The layer's cairo surface exists only while its painter runs, so the copying happens inside
    // both calls.
    sheet.draw([&](cairo_t* target) {
        layer.draw([&](cairo_t* source) {
            cairo_set_source_surface(target, cairo_get_target(source), 0, 0);
            cairo_paint(target);
        });
    });
    return sheet;
}

}  // namespace bake

/*
 * Tries one sheet width after another with stb_rect_pack, which packWithin runs for a single
 * width, and keeps the layout whose width and height add up to the least.
 */
#include "Packing.hpp"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace bake {
namespace {

std::optional<Box> packWithin(std::vector<Box>& boxes, int width, int height) {
    std::vector<stbrp_rect> rects;
    for (const Box& box : boxes) rects.push_back({0, box.width, box.height, 0, 0, 0});
    // With a node per pixel of width, stb_rect_pack need not round widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return std::nullopt;

    Box sheet;
    for (size_t i = 0; i < boxes.size(); ++i) {
        boxes[i].x = rects[i].x;
        boxes[i].y = rects[i].y;
        sheet.width = std::max(sheet.width, rects[i].x + rects[i].w);
        sheet.height = std::max(sheet.height, rects[i].y + rects[i].h);
    }
    return sheet;
}

}  // namespace

std::optional<Box> pack(std::vector<Box>& boxes, int maxSide) {
    constexpr int widthStep = 8;
    // The half perimeter favours sheets that are both small and near square.
    const auto cost = [](const Box& sheet) { return sheet.width + sheet.height; };
    std::optional<Box> best;
    std::vector<Box> trial = boxes;
    for (int width = maxSide; width > 0; width -= widthStep) {
        const auto sheet = packWithin(trial, width, maxSide);
        // On a tie the earlier, wider try stays: 64 × 32 is kept over 56 × 40.
        if (!sheet || (best && cost(*sheet) >= cost(*best))) continue;
        best = sheet;
        // Copied only on an improvement, so `boxes` holds the best places, or its old ones when
        // nothing fits.
        boxes = trial;
    }
    return best;
}

}  // namespace bake

/*
 * Places rectangles in an area that grows until all fit or both sides are at their maximum. pack()
 * first grows by total area alone, then tries real packings, starting afresh after each step. The
 * size reached is kept for the next call, so width() and height() are to be read after pack().
 */
#include "platform/text/RectanglePacker.hpp"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace trx {

std::vector<RectanglePacker::Item> RectanglePacker::pack(const std::vector<Item>& items, int padding) {
    double area = 0;
    for (const Item& item : items) area += (item.width + 2.0 * padding) * (item.height + 2.0 * padding);
    // Skips sizes that cannot hold the padded items: one of 10 by 10 with padding 1 needs 144, so
    // 8 by 8 grows to 16 by 8 and then to 16 by 16.
    while (1.0 * _width * _height < area && grow()) {
    }
    std::vector<Item> placed = packAtThisSize(items, padding);
    while (placed.size() < items.size() && grow()) placed = packAtThisSize(items, padding);
    return placed;
}

std::vector<RectanglePacker::Item> RectanglePacker::packAtThisSize(const std::vector<Item>& items, int padding) const {
    if (items.empty() || _width < 1) return {};
    std::vector<stbrp_rect> boxes;
    for (const Item& item : items) boxes.push_back({.w = item.width + 2 * padding, .h = item.height + 2 * padding});

    // With a node for each column, stb need not round widths up.
    std::vector<stbrp_node> skyline(static_cast<std::size_t>(_width));
    stbrp_context context;
    stbrp_init_target(&context, _width, _height, skyline.data(), _width);
    stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size()));

    std::vector<Item> placed;
    // stb hands the boxes back in their given order, so an index means the same item in both
    // lists.
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Item& item = items[index];
        const stbrp_rect& box = boxes[index];
        if (box.was_packed) placed.push_back({item.name, item.width, item.height, box.x + padding, box.y + padding});
    }
    return placed;
}

bool RectanglePacker::grow() {
    if (_width < _maxWidth && (_width <= _height || _height >= _maxHeight)) {
        _width = std::min(std::max(2 * _width, 1), _maxWidth);
    } else if (_height < _maxHeight) {
        _height = std::min(std::max(2 * _height, 1), _maxHeight);
    } else {
        return false;
    }
    return true;
}

}  // namespace trx

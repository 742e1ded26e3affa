#pragma once

#include <string>
#include <vector>

namespace trx {

/// Packs rectangles, tallest first and each as high up as it goes, into an area that doubles until they fit.
class RectanglePacker {
public:
    struct Item {
        std::string name;
        int width = 0;
        int height = 0;
        int x = 0;
        int y = 0;
    };

    RectanglePacker(int width, int height, int maxWidth, int maxHeight)
        : _width(width), _height(height), _maxWidth(maxWidth), _maxHeight(maxHeight) {}

    /// The items that found a place, in their given order, each with `padding` free pixels on every side.
    std::vector<Item> pack(const std::vector<Item>& items, int padding);

    int width() const { return _width; }
    int height() const { return _height; }

private:
    std::vector<Item> packAtThisSize(const std::vector<Item>& items, int padding) const;
    bool grow();

    int _width;
    int _height;
    int _maxWidth;
    int _maxHeight;
};

}  // namespace trx

#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

/// Blueprint paper: a line every 10 units, a thick one every 100, and red axes through the centre.
class GridSprite : public Sprite {
public:
    GridSprite(int width, int height) : _width(width), _height(height) {}

protected:
    void construct() override;

private:
    enum class Along { X, Y };

    void addLines(Along direction);
    void addLine(Along direction, int position, int thickness, Color color);

    int _width;
    int _height;
};

}  // namespace trx

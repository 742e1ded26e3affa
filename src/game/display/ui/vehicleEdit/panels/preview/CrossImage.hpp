#pragma once

#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"

namespace trx {

/// Two bars that cross at the origin.
class CrossImage : public Sprite {
public:
    /// `length` is that of each of the four arms.
    explicit CrossImage(Color color = 0xFF0000, int width = 3, int length = 6)
        : _across(make<Quad>(2 * length, width, color)), _down(make<Quad>(width, 2 * length, color)) {
        _across->setPivot(length, width >> 1);
        _down->setPivot(width >> 1, length);
    }

    Color color() const { return _across->color(); }
    void setColor(Color color) {
        _across->setColor(color);
        _down->setColor(color);
    }

protected:
    void construct() override {
        Sprite::construct();
        addChild(_across);
        addChild(_down);
    }

private:
    Ref<Quad> _across;
    Ref<Quad> _down;
};

}  // namespace trx

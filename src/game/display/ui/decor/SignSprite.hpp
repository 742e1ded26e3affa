#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

/// A star of glow rays that stand on a circle around the origin.
class SignSprite : public Sprite {
public:
    /// `alignLeft` doubles the circle and moves the star right of and below the origin.
    explicit SignSprite(int total = 10, double radius = 10, bool alignLeft = true)
        : _total(total), _radius(radius), _alignLeft(alignLeft) {}

protected:
    void construct() override;

private:
    int _total;
    double _radius;
    bool _alignLeft;
};

}  // namespace trx

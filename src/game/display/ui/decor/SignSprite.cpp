/*
 * Spreads the rays evenly over a full turn, each pointing away from the circle's centre.
 */
#include "game/display/ui/decor/SignSprite.hpp"

#include "game/display/ui/Fitting.hpp"
#include "platform/core/Numbers.hpp"

namespace trx {

void SignSprite::construct() {
    Sprite::construct();
    for (int i = 0; i < _total; ++i) {
        const auto ray = addChild(imageOf("sing_glow_single"));
        const double angle = 2 * pi * i / _total;
        const Point foot = Point{0, -_radius}.rotated(angle);
        const double shift = ray->height() + 2 * _radius;
        // The pivot is the middle of the ray's bottom edge, so the rotation leaves its foot on the
        // circle. With five rays the feet are 72 degrees apart, starting at the top.
        ray->alignPivot(0.5, 1);
        ray->setPosition(_alignLeft ? foot * 2 + Point{shift, shift} : foot);
        ray->setRotation(angle);
    }
}

}  // namespace trx

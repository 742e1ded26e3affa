#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class Image;

/// A standing driver. The origin is the middle of the body's bottom edge.
class DriverBodySprite : public Sprite {
public:
    DriverBodySprite();

    /// See DriverPresets::getDriverBaseTextureName(). A locked driver looks no different.
    void _setDriverGraphic(const std::string& baseTextureName, bool locked = false);

    const Ref<Image> bodyImg;
    const Ref<Image> handImg;
    const Ref<Image> headImg;

protected:
    void construct() override;
};

}  // namespace trx

#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class Image;
class ProgressBarAdvanced;

/// A gauge of the HUD: an icon, and a bar beside it. Both are centred on y 0.
class ProgressBarIcon : public Sprite {
public:
    /// The bar flashes `blinks` times when it rises by more than `riseTolerance` at once.
    explicit ProgressBarIcon(int blinks = 1, double riseTolerance = 0.005);

    /// Once a frame.
    void _update();

    ProgressBarAdvanced& progressBar() const { return *_bar; }
    /// Null until one is named.
    Image* icon() const { return _icon; }
    const std::string& iconTextureName() const { return _iconTextureName; }
    /// The empty name takes the icon away.
    void setIconTextureName(std::string_view textureName);
    double iconScale() const { return _iconScale; }
    void setIconScale(double scale);
    int spacing() const { return _spacing; }
    void setSpacing(int spacing);

    void updateGraphic();

protected:
    void construct() override;

private:
    Ref<ProgressBarAdvanced> _bar;
    Ref<Image> _icon;
    std::string _iconTextureName;
    double _iconScale = 1;
    int _spacing = 0;
};

}  // namespace trx

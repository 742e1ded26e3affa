#pragma once

#include "platform/display/Image.hpp"

namespace trx {

/// An image that shows a top or a bottom part of its texture, unscaled, from its own top down.
class ClippedImage : public Image {
public:
    explicit ClippedImage(Ref<Texture> texture);

    /// From 0 to 1, that share of the texture's top; from 1 to 2, what is left as the top is cut away.
    void setVerticalPosition(double ratio);
    double currentRatio() const { return _ratio; }
    /// The height of what shows.
    double scaledHeight() const { return _scaledHeight; }

private:
    double _ratio = 1;
    double _scaledHeight;
};

}  // namespace trx

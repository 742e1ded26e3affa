#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class Image;

/// A horizontal bar whose fill is cut off, not squeezed, at the progress. Owners may give its images other textures.
class ProgressBar : public Sprite {
public:
    explicit ProgressBar(std::string_view progressTextureName);

    /// Clamped to 0 to 1. Until the first write it reads 0.5, though the bar is full.
    double progress() const { return _progress; }
    virtual void setProgress(double progress);

    const Ref<Image> background;
    const Ref<Image> progressImg;

protected:
    void construct() override;

    /// Shows the left part of an image.
    static void crop(Image& image, double fraction);

private:
    double _progress = 0.5;
};

}  // namespace trx

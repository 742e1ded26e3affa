#pragma once

#include "platform/core/Callback.hpp"
#include "platform/core/Object.hpp"

namespace trx {

class ALevelScreen;
class BlurFilter;
class Image;

/// Swaps a screen's live scene for a still picture of it, which can be blurred, and back. If no picture can be made,
/// the screen's colour shows in its place and everything takes just as long.
///
/// The blur is always worked out at half the default window's sharpness (or the screen's, if less), which even its
/// faintest shown blur affords, so that a frame of a tween runs its passes over as many pixels at any size of the
/// window, in a pair of textures that lasts the tween.
/// Fainter than `faintest`, the picture blurred that much fades over the sharp one, and nothing is blurred again.
class GarageBackdrop : public Owner {
public:
    explicit GarageBackdrop(ALevelScreen& screen) : _screen(screen) {}

    /// Stops and hides the scene, behind a picture of it. Blur runs from 0, sharp, to 1.
    void freeze(double blur);
    /// Drops the picture; the scene shows and plays again.
    void thaw();
    void blurTo(double blur, double delay, double seconds, Callback<> onComplete = {});

    /// Has the scene show and play, or neither, as this backdrop stands. For after whatever changes those on its own.
    void applyToScene() const;

private:
    /// Draws the scene's picture afresh, at the stage's sharpness times `sharpness`; without a picture, no filter.
    void takePicture(double sharpness);
    void setBlur(double blur);

    ALevelScreen& _screen;
    Ref<BlurFilter> _filter;
    /// The scene's picture again, over it, with the filter.
    Ref<Image> _blurred;
    double _blur = 0;
    /// The picture's, which is never sharper than the blur needs.
    double _sharpness = 1;
    bool _frozen = false;
};

}  // namespace trx

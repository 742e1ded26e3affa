#pragma once

#include "game/display/ui/progress/ProgressBar.hpp"

namespace trx {

class EmptyImage;

/// A gauge that glows and flares while it is used up fast, and blinks when it is refilled.
class ProgressBarAdvanced : public ProgressBar {
public:
    /// A rise by more than `upTolerance` blinks `blickTimes` times.
    explicit ProgressBarAdvanced(std::string_view progressTextureName, int blickTimes = 2, double upTolerance = 0);

    void setProgress(double progress) override;
    /// Lights the glow and the flares; call it at every step of fast use.
    void _fastConsume();
    /// Fades the effects; call it once per frame.
    void _update();

    const Ref<Image> progressImg2;  ///< the glow
    const Ref<EmptyImage> progressFlare;
    const Ref<EmptyImage> progressFlare2;
    const Ref<EmptyImage> gassRefill;  ///< the blink

protected:
    void construct() override;

private:
    int _blickTimes;
    double _upTolerance;
    int _remainingBlinks = 0;
    bool _written = false;
};

}  // namespace trx

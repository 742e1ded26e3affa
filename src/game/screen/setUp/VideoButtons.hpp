#pragma once

#include "kelve/display/button/Button.hpp"
#include "platform/display/Sprite.hpp"

namespace trx {

class CurrencyButton;
class ExternalWindow;

/// The garage's two "Watch Video" buttons. They share a place: the one for gems shows when it is due, else the one for
/// coins when that is.
class VideoButtons : public Sprite {
public:
    // The rewards, and whether there is a video to watch.
    void _setGemsAndCoinsFromVideo(int coins, int gems, bool enabledVideo);
    void _setGemsFromVideo(int gems, bool enabledVideo);
    void _setCoinsFromVideo(int coins, bool enabledVideo);

    /// Whether the screen has room for the offer.
    void setOffered(bool offered);

    /// The window that plays the video, for the screen to open.
    Signal<ExternalWindow*> videoRequested;

protected:
    void construct() override;

private:
    struct Kind;
    struct Offer {
        const Kind* kind = nullptr;
        Ref<CurrencyButton> button;
        int reward = 0;
    };

    void setUp(Offer& offer, const Kind& kind, Button::Handler onRelease);
    void setReward(Offer& offer, int reward, bool enabledVideo);
    // The buttons were released.
    void onPlayVideoForCoins();
    void onPlayVideoForGems();
    void play(const Offer& offer);
    void _refreshVideoButtonView();

    Offer _gems;
    Offer _coins;
    bool _videoEnabled = false;
    bool _offered = false;
};

}  // namespace trx

/*
 * Offers a video for gems or for coins, at most one at a time, by counts kept in the user's data.
 * The setters and the result of a video all lead to _refreshVideoButtonView(), which alone decides
 * what is visible. A release goes through play(), which hands a window to the screen by
 * videoRequested. The setters need construct() to have run, since it makes the buttons and links
 * each offer to its kind.
 */
#include "game/screen/setUp/VideoButtons.hpp"

#include "game/display/ui/currency/CurrencyButton.hpp"
#include "game/gameData/Currency.hpp"
#include "game/gameData/UserData.hpp"
#include "game/gameSetup/Constants.hpp"
#include "game/mobile/ChartboostRewardWindow.hpp"
#include "game/mobile/MonetizingUtils.hpp"

namespace trx {

// What sets the two offers apart. The pointers to members let due() and play() serve both counts.
struct VideoButtons::Kind {
    const char* buttonName;
    CurrencyLine::Type icon;
    const char* currency;
    /// The user's count of runs since the last such video, and the count at which the next is due.
    int (UserData::*runsSince)();
    void (UserData::*setRunsSince)(int);
    int runsBetween;

    bool due() const {
        UserData& user = UserData::current();
        // Both kinds wait for the same number of games played. An offer stays due past its count
        // until the count is set back.
        return user.gamesPlayed() >= Constants::UNLOCK_BUTTON_COLLECT_VIDEO_COINS && (user.*runsSince)() >= runsBetween;
    }
};

void VideoButtons::construct() {
    // Static, because each Offer keeps a pointer to its kind long after this method returns.
    static constexpr Kind gems{"videoGems",
                               CurrencyLine::RUBY,
                               Currency::DIAMONDS,
                               &UserData::collectVideoGems,
                               &UserData::setCollectVideoGems,
                               Constants::SHOW_BUTTON_COLLECT_VIDEO_GEMS};
    static constexpr Kind coins{"videoCoins",
                                CurrencyLine::COINS,
                                Currency::COINS,
                                &UserData::collectVideoCoins,
                                &UserData::setCollectVideoCoins,
                                Constants::SHOW_BUTTON_COLLECT_VIDEO_COINS};
    Sprite::construct();
    setUp(_gems, gems, {this, &VideoButtons::onPlayVideoForGems});
    setUp(_coins, coins, {this, &VideoButtons::onPlayVideoForCoins});
    // Hides both buttons at first, as _videoEnabled and _offered start out false.
    _refreshVideoButtonView();
}

void VideoButtons::setUp(Offer& offer, const Kind& kind, Button::Handler onRelease) {
    offer.kind = &kind;
    offer.button = addChild(make<CurrencyButton>(kind.icon, true, 18));
    offer.button->name = kind.buttonName;
    offer.button->_setSecondText("Watch Video");
    offer.button->setReleaseCallback(std::move(onRelease));
}

void VideoButtons::_setGemsAndCoinsFromVideo(int coins, int gems, bool enabledVideo) {
    _setGemsFromVideo(gems, enabledVideo);
    _setCoinsFromVideo(coins, enabledVideo);
}

void VideoButtons::_setGemsFromVideo(int gems, bool enabledVideo) {
    setReward(_gems, gems, enabledVideo);
}

void VideoButtons::_setCoinsFromVideo(int coins, bool enabledVideo) {
    setReward(_coins, coins, enabledVideo);
}

void VideoButtons::setReward(Offer& offer, int reward, bool enabledVideo) {
    offer.reward = reward;
    offer.button->_setCurrency(reward);
    // One flag for both offers: a call for either sets it for the other too, and the last call
    // counts.
    _videoEnabled = enabledVideo;
    _refreshVideoButtonView();
}

void VideoButtons::setOffered(bool offered) {
    _offered = offered;
    _refreshVideoButtonView();
}

void VideoButtons::onPlayVideoForCoins() {
    play(_coins);
}

void VideoButtons::onPlayVideoForGems() {
    play(_gems);
}

void VideoButtons::play(const Offer& offer) {
    // Takes the pointer to the kind, which stays valid, as the window answers later.
    const auto onResult = [this, kind = offer.kind](bool completed, const std::string& currency, int reward) {
        // Only a completed video starts the count again; after a broken-off one the offer is still
        // due.
        if (completed) (UserData::current().*kind->setRunsSince)(0);
        ChartboostRewardWindow::onVideoAdResult(completed, currency, reward);
        _refreshVideoButtonView();
    };
    // Asked anew at the release; with no video ready, no window is requested.
    if (MonetizingUtils::getInstance().isVideoAdReady()) {
        videoRequested.dispatch(make<ChartboostRewardWindow>(offer.kind->currency, offer.reward,
                                                             ChartboostRewardWindow::Handler{this, onResult}));
    }
    _refreshVideoButtonView();
}

void VideoButtons::_refreshVideoButtonView() {
    const bool available = _videoEnabled && _offered;
    _gems.button->setVisible(available && _gems.kind->due());
    // Gems go first: when both are due only theirs shows, and coins get the place once the gems'
    // count has been set back below its limit.
    _coins.button->setVisible(available && !_gems.kind->due() && _coins.kind->due());
}

}  // namespace trx

/*
 * Runs from muting to a single result and back to sound. The result goes to the callback first,
 * then to the signal, and then the window asks to close. Sound returns on disposal, so it does so
 * however the window goes away.
 */
#include "game/mobile/ChartboostRewardWindow.hpp"

#include "game/gameData/Currency.hpp"
#include "kelve/KelvEngine.hpp"
#include "kelve/mobile/monetize/ChartboostUtils.hpp"

namespace trx {

void ChartboostRewardWindow::onVideoAdResult(bool completed, const std::string& currency, int reward) {
    if (completed && reward > 0) Currency::getInstance().earn(currency, reward);
}

// An empty callback is replaced by the paying default; a callback of the caller's own replaces
// that payment, so it has to pay the reward itself.
ChartboostRewardWindow::ChartboostRewardWindow(std::string currency, int reward, Handler callback, Value params)
    : ExternalWindow(std::move(params)),
      _currency(std::move(currency)),
      _reward(reward),
      _callback(callback ? std::move(callback) : Handler(this, &ChartboostRewardWindow::onVideoAdResult)) {
    animationIn = ExternalWindowAnimations::NONE;
    animationOut = ExternalWindowAnimations::NONE;
}

void ChartboostRewardWindow::initialize() {
    engine().setSoundSuspended(true);
    _muting = true;
    ChartboostUtils& videos = ChartboostUtils::getInstance();
    // Listens before the video is asked for, so even an immediate result is heard.
    videos.onRewardedVideoCompleted_Sig.addOnce(this, [this](bool completed, int) { onResult(completed); });
    videos.showVideoAdIfReady();
}

void ChartboostRewardWindow::onResult(bool completed) {
    _callback(completed, _currency, _reward);
    receivedReward_Sig.dispatch(completed, _currency, _reward);
    requestClose();
}

void ChartboostRewardWindow::onDispose() {
    // A window that never started has muted nothing and leaves the sound alone. The engine may
    // already be gone.
    if (KelvEngine* running = KelvEngine::existingInstance(); running && _muting) running->setSoundSuspended(false);
    ExternalWindow::onDispose();
}

}  // namespace trx

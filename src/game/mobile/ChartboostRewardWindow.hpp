#pragma once

#include "kelve/window/ExternalWindow.hpp"

namespace trx {

/// Plays one rewarded video with the game's sound off, hands on the first result, and closes. It shows only its
/// barrier, a touch on which closes it without a result.
class ChartboostRewardWindow : public ExternalWindow {
public:
    static constexpr const char* CHARTBOOST_REWARD_WINDOW = "REWARD_WND";

    /// Gets whether the video was completed, and the window's own currency code and amount.
    using Handler = Callback<bool, const std::string&, int>;

    /// The default handler: pays for a completed video.
    static void onVideoAdResult(bool completed, const std::string& currency, int reward);

    ChartboostRewardWindow(std::string currency, int reward, Handler callback = {}, Value params = {});

    Signal<bool, const std::string&, int> receivedReward_Sig;

protected:
    void initialize() override;
    void onDispose() override;

private:
    void onResult(bool completed);

    std::string _currency;
    int _reward;
    Handler _callback;
    bool _muting = false;  // not while it waits in the queue
};

}  // namespace trx

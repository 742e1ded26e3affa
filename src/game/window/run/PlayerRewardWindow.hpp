#pragma once

#include "game/window/ABasicExternalWindow.hpp"
#include "kelve/display/ScaleComponent.hpp"

namespace trx {

class CurrencyButton;

/// Pays the gems of the levels that the current driver has reached, one level for each press. When all are paid, its
/// button offers to share the news. Levels left unpaid are offered again after the next run.
class PlayerRewardWindow : public ABasicExternalWindow {
public:
    /// Gems for a completed share.
    static constexpr int SHARE_REWARD = 3;

    explicit PlayerRewardWindow(int playerLevel) : _playerLevel(playerLevel) {}

protected:
    void initialize() override;
    void onExternalWindowWillClose() override;

private:
    void addCelebration();
    void addTable();
    bool rewardsPending() const;
    bool sharingPays() const;
    void collect();
    void shareStory();
    void refresh();

    int _playerLevel;
    Ref<Sprite> _rows;
    Ref<CurrencyButton> _collectButton;
    ScaleComponent _statsPulse{1, 0.2};
};

}  // namespace trx

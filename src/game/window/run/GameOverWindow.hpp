#pragma once

#include "game/level/LevelStats.hpp"
#include "game/level/run/RunAccounts.hpp"
#include "game/mobile/facebook/social/ShareFlow.hpp"
#include "kelve/window/ExternalWindow.hpp"

namespace trx {

class AnimatedPhotoShare;
class DriverBonusesDisplay;
class MTextField;
class RenderTexture;
class RoundedXPBar;

/// Closes every run. Making it pays the run out; it then shows the results and the photo, hands a level-up on to the
/// reward window, and leads to the garage or to another run.
class GameOverWindow : public ExternalWindow {
public:
    explicit GameOverWindow(const LevelStats& stats, Ref<RenderTexture> screenshot = nullptr);

    void onWindowOpened() override;
    bool doGameAction(std::string_view gameEvent, const Value& params = {}) override;

protected:
    void construct() override;
    void initialize() override;
    void onAnimationInEnded() override;
    void onExternalWindowClosed() override;

    void _setDriverName(std::string_view name);
    /// The gain follows right after the distance.
    void _setDistance(std::string_view distance, std::string_view gain);
    void _setCoins(std::string_view coins);
    void _setBonus(std::string_view bonus);
    void _setPlayerPercentBonus(std::string_view bonus);
    /// The experience bar counts up to it.
    void _setProgress(int experience);

private:
    void addResults(const Rectangle& area);
    void addDriver(const Rectangle& area);
    void addButtons(Point bottomCenter);
    void showBonuses();
    void finishOpening();
    void onShareFinished(bool posted);

    LevelStats _stats;
    RunPayout _payout;
    Ref<RenderTexture> _screenshot;
    Ref<AnimatedPhotoShare> _photoCard;  ///< null without a screenshot
    Ref<DriverBonusesDisplay> _bonuses;
    Ref<MTextField> _distance;
    Ref<MTextField> _gain;
    Ref<MTextField> _coins;
    Ref<MTextField> _bonus;
    Ref<MTextField> _driverName;
    double _driverNameRoom = 0;
    Ref<RoundedXPBar> _experience;
    Ref<MTextField> _bonusStrength;  ///< what each bonus is worth at the driver's level
    ShareFlow _share{*this};
};

}  // namespace trx

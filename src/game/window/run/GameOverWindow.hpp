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
    Ref<MTextField> _bonusStrength;  ///< what each bonus is worth at the driver's level
    ShareFlow _share{*this};
};

}  // namespace trx

/*
 * Dresses the engine's achievement and upgrade windows for the game. Each forGame hands its window
 * the list from Game's manager, and each initialize sets the background, lets the base class build
 * the window, and then gives the close button its sounds.
 */
#include "game/window/FrameworkWindows.hpp"

#include "game/assets/SoundAssets.hpp"
#include "game/display/ui/upgrade/CustomUpgradeRollOver.hpp"
#include "game/gameData/GameStats.hpp"
#include "kelve/Game.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/unlockables/achievement/AchievementManager.hpp"
#include "kelve/unlockables/achievement/display/DefaultAchmntDisplay.hpp"
#include "kelve/upgrades/UpgradeManager.hpp"
#include "platform/audio/SoundManager.hpp"

namespace trx {

namespace {

constexpr const char* skin = "basic";

void addSounds(Button& button) {
    button.releasedCSound = SoundManager::getInstance().getSound(SoundAssets::Button_Click);
    button.rollOverCSound = SoundManager::getInstance().getSound(SoundAssets::Button_RollOver);
}

}  // namespace

Ref<AchWindow> AchWindow::forGame() {
    return make<AchWindow>(Game::achievementsManager()->achievements());
}

void AchWindow::initialize() {
    setBackground(AAssets::getScale9Image(skin));
    DefaultAchmntWindow::initialize();
    addSounds(*closeBtn);

    // Its black text would be lost wherever it reaches beyond the window.
    if (auto* rollOver = dynamic_cast<RollOverPanel*>(DefaultAchmntDisplay::rollOverSharedInstance())) {
        // The panel is a shared instance, so the new background outlasts this window.
        rollOver->setBackground(CustomUpgradeRollOver::makeBackground());
    }
}

Ref<UpgrWindow> UpgrWindow::forGame() {
    // A cast to a reference throws std::bad_cast if the stats are of another type, so no null
    // check follows.
    auto& stats = dynamic_cast<GameStats&>(*Game::stats());
    // The currency gets addresses within the stats, not copies, so the stats must outlive its use.
    return make<UpgrWindow>(Game::upgradesManager()->leveledUpgrades(),
                            UpgradeCurrency{&stats, GameStats::starsMember, &stats.onCurrencyStarChange_Sig});
}

void UpgrWindow::initialize() {
    setBackground(AAssets::getScale9Image(skin));
    DefaultUpgradeWindow::initialize();
    addSounds(*closeBtn);
}

}  // namespace trx

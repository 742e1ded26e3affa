#include "game/screen/ScreenCatalogue.hpp"

#include "game/screen/LevelScreen.hpp"
#include "game/screen/MainScreen.hpp"
#include "game/screen/SinglePlayerSetupScreen.hpp"
#include "game/screen/developer/AdvertsTestScreen.hpp"
#include "game/screen/developer/CreditsScreen.hpp"
#include "game/screen/developer/SocialShareTestScreen.hpp"
#include "kelve/screen/ScreenManager.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "kelve/screen/transitions/CubeTransition.hpp"
#include "kelve/screen/transitions/FlipTransition.hpp"
#include "kelve/screen/transitions/TransitionManager.hpp"

namespace trx {

namespace {

constexpr const char* menu = ScreenNavID::SCREEN_MAIN_MENU;
constexpr const char* credits = ScreenNavID::SCREEN_CREDITS;
constexpr const char* level = ScreenNavID::SCREEN_LEVEL;
constexpr const char* levels = ScreenNavID::SCREEN_LEVELS;
constexpr const char* setUp = SinglePlayerSetupScreen::SINGLE_PLAYER_SETUP_SCREEN;

constexpr double transitionSeconds = 0.7;

constexpr struct {
    const char* mode;
    const char* flipPreset;
    const char* cubePreset;
} directions[] = {
    {ITransition::BOTTOM2TOP, "FLIP_UP", "CUBE_UP"},
    {ITransition::TOP2BOTTOM, "FLIP_DOWN", "CUBE_DOWN"},
    {ITransition::RIGHT2LEFT, "FLIP_LEFT", "CUBE_LEFT"},
    {ITransition::LEFT2RIGHT, "FLIP_RIGHT", "CUBE_RIGHT"},
};

// clang-format off
constexpr struct {
    const char* from;
    const char* to;
    const char* preset;
} changes[] = {
    {menu,    credits, "CUBE_UP"},
    {credits, menu,    "CUBE_DOWN"},
    {level,   level,   "FLIP_UP"},
    {menu,    setUp,   "CUBE_LEFT"},
    {setUp,   menu,    "CUBE_RIGHT"},
    {menu,    levels,  "CUBE_LEFT"},
    {levels,  menu,    "CUBE_RIGHT"},
    {setUp,   level,   "CUBE_LEFT"},
    {level,   setUp,   "CUBE_RIGHT"},
};
// clang-format on

}  // namespace

void registerTransitions(TransitionManager& transitions) {
    const auto flip = make<FlipTransition>(ITransition::BOTTOM2TOP, transitionSeconds, "easeInOut");
    const auto cube = make<CubeTransition>(ITransition::BOTTOM2TOP, transitionSeconds, "easeInOut");
    for (const auto& [mode, flipPreset, cubePreset] : directions) {
        transitions.registerTransitionPreset(flip, TransitionParams{.mode = mode}, flipPreset);
        transitions.registerTransitionPreset(cube, TransitionParams{.mode = mode}, cubePreset);
    }
    for (const auto& [from, to, preset] : changes) transitions.registerScreen2ScreenTransition(from, to, preset);
    transitions.warmUp();
}

void registerScreens(ScreenManager& screens) {
    screens.registerOnFlyScreen<AdvertsTestScreen>(AdvertsTestScreen::ADVERTS_SCREEN);
    screens.registerOnFlyScreen<SocialShareTestScreen>(SocialShareTestScreen::SHARE_SCREEN);
    screens.registerOnFlyScreen<CreditsScreen>(credits);
    screens.registerOnFlyScreen<LevelScreen>(level);
    screens.registerPersistentScreen(menu, make<MainScreen>());
    screens.registerPersistentScreen(setUp, make<SinglePlayerSetupScreen>());
}

}  // namespace trx

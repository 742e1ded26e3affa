/*
 * Declares how the game's screens are registered and which animation plays between them. Two
 * tables drive the transitions: one names the presets, the other assigns a preset to each pair of
 * screens. Screens come in two sorts: some are registered by type alone, while the title and
 * set-up screens are built beforehand by makePersistentScreens() and handed to registerScreens().
 */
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

// Short names keep the table of changes readable, and registerScreens() uses them too, so both go
// by the same ids.
constexpr const char* menu = ScreenNavID::SCREEN_MAIN_MENU;
constexpr const char* credits = ScreenNavID::SCREEN_CREDITS;
constexpr const char* level = ScreenNavID::SCREEN_LEVEL;
constexpr const char* levels = ScreenNavID::SCREEN_LEVELS;
constexpr const char* setUp = SinglePlayerSetupScreen::SINGLE_PLAYER_SETUP_SCREEN;

constexpr double transitionSeconds = 0.7;

// Chooses which of the two shared transition objects a preset uses.
enum class Kind { Flip, Cube };

// clang-format off
constexpr struct {
    const char* name;
    Kind kind;
    // The direction of travel. A preset is named after where it ends, so FLIP_UP runs from bottom
    // to top.
    const char* mode;
} presets[] = {
    {"FLIP_UP",    Kind::Flip, ITransition::BOTTOM2TOP},
    {"FLIP_DOWN",  Kind::Flip, ITransition::TOP2BOTTOM},
    {"FLIP_LEFT",  Kind::Flip, ITransition::RIGHT2LEFT},
    {"FLIP_RIGHT", Kind::Flip, ITransition::LEFT2RIGHT},
    {"CUBE_DOWN",  Kind::Cube, ITransition::TOP2BOTTOM},
    {"CUBE_UP",    Kind::Cube, ITransition::BOTTOM2TOP},
    {"CUBE_LEFT",  Kind::Cube, ITransition::RIGHT2LEFT},
    {"CUBE_RIGHT", Kind::Cube, ITransition::LEFT2RIGHT},
};
// clang-format on

// clang-format off
constexpr struct {
    // Each row holds for one direction only. The way back needs a row of its own, with the
    // opposite preset: the menu turns left to the set-up screen, which turns right to the menu.
    const char* from;
    const char* to;
    // Must match a name in presets exactly; the compiler does not check it.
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
    // All flips share one transition, and all cubes another.
    const Ref<ATransition> flip = make<FlipTransition>(ITransition::BOTTOM2TOP, transitionSeconds, "easeInOut");
    // The direction given here is just a starting value, since each preset brings its own mode.
    const Ref<ATransition> cube = make<CubeTransition>(ITransition::BOTTOM2TOP, transitionSeconds, "easeInOut");
    for (const auto& [name, kind, mode] : presets) {
        transitions.registerTransitionPreset(kind == Kind::Flip ? flip : cube, TransitionParams{.mode = mode}, name);
    }
    // Runs after the loop above, so that the presets named here are already registered.
    for (const auto& [from, to, preset] : changes) transitions.registerScreen2ScreenTransition(from, to, preset);
    // Comes last, when all presets and changes are known.
    transitions.warmUp();
}

PersistentScreens makePersistentScreens() {
    return {.mainScreen = make<MainScreen>(), .singlePlayerSetupScreen = make<SinglePlayerSetupScreen>()};
}

// The persistent screens must have been built by now, as they are registered as objects.
void registerScreens(ScreenManager& screens, const PersistentScreens& persistent) {
    screens.registerOnFlyScreen<AdvertsTestScreen>(AdvertsTestScreen::ADVERTS_SCREEN);
    screens.registerOnFlyScreen<SocialShareTestScreen>(SocialShareTestScreen::SHARE_SCREEN);
    screens.registerOnFlyScreen<CreditsScreen>(credits);
    // Registered by type, so no run exists yet; its track arrives with the parameters of the
    // screen change.
    screens.registerOnFlyScreen<LevelScreen>(level);
    screens.registerPersistentScreen(menu, persistent.mainScreen);
    screens.registerPersistentScreen(setUp, persistent.singlePlayerSetupScreen);
}

}  // namespace trx

/*
 * Carries a track's settings through the parameters of a screen change and builds the level from
 * them.
 */
#include "game/screen/LevelScreen.hpp"

#include "game/gameSetup/levels/LevelSettings.hpp"
#include "game/level/Level.hpp"
#include "kelve/screen/ScreenNavID.hpp"

namespace trx {

Value LevelScreen::runOn(LevelSettings& track) {
    return Value::map({{ScreenNavID::SCREEN_KEY, ScreenNavID::SCREEN_LEVEL},
                       {"level", 0},
                       {LEVEL_SETTINGS_KEY, Value::shared(track.shared_from_this())}});
}

Signal<>* LevelScreen::activateScreen(const Value& params) {
    // Stored before the base call, so that getLevel() finds the track if it is asked for during
    // activation.
    _levelSettings = params[LEVEL_SETTINGS_KEY].share<LevelSettings>();
    return ALevelScreen::activateScreen(params);
}

Ref<ALevel> LevelScreen::getLevel(int type) {
    const bool known = (type >= 0 && type <= 5) || type == MULTIPLAYER_LEVEL;
    if (!known || !_levelSettings) return nullptr;
    return make<Level>(this, *_levelSettings);
}

}  // namespace trx

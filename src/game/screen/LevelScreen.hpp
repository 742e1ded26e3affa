#pragma once

#include "kelve/screen/ALevelScreen.hpp"

#include <memory>

namespace trx {

class LevelSettings;

/// Hosts one run, on the track that comes with the screen change.
class LevelScreen : public ALevelScreen {
public:
    static constexpr int MULTIPLAYER_LEVEL = 99999;
    static constexpr const char* LEVEL_SETTINGS_KEY = "levelSettings";

    /// The parameters of the screen change that starts a run on that track.
    static Value runOn(LevelSettings& track);

    Signal<>* activateScreen(const Value& params = {}) override;

protected:
    /// Null for an unknown number, and without a track.
    Ref<ALevel> getLevel(int type) override;

private:
    std::shared_ptr<LevelSettings> _levelSettings;
};

}  // namespace trx

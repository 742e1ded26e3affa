#pragma once

#include "game/level/TrackLevel.hpp"

namespace trx {

class ColorMatrixFilter;

/// The scene behind the title screen: the player's vehicle drives itself over an endless track, with no rules of play,
/// while the title swings in.
class MainScreenLevel : public TrackLevel {
public:
    explicit MainScreenLevel(ALevelScreen* parentScreen);

    void update(double timeDelta) override;

protected:
    void initializeLevel() override;

private:
    void swingTitleIn();

    Ref<DisplayObject> _title;
    Ref<ColorMatrixFilter> _titleFlash;
    double _titleRestX = 0;
    int _titleFrame = 0;
};

}  // namespace trx

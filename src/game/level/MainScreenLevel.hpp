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

    /// The length of the title's swing, and how far it has gone, in scene updates.
    int m_totalTime = 100;
    int m_currentTime = 0;

protected:
    void initializeLevel() override;
    /// The vehicle drives itself at a steady motor rate.
    void initVehicle();

private:
    void o_updateLogo();

    Ref<DisplayObject> _title;
    Ref<ColorMatrixFilter> _titleFlash;
    double _titleRestX = 0;
};

}  // namespace trx

#pragma once

#include "game/level/BasicLevel.hpp"

#include <vector>

namespace trx {

class ControlButton;
class CurrentPlayerInfoButton;
class SceneSprite;
class UpgradeInfoButton;

/// The garage: the player's vehicle on a floor, the driver's button and the row of upgrades. It has no camera set-up,
/// so world and stage coincide. The set-up screen decides when it plays, when the vehicle is spawned and when the
/// buttons move. Times are in seconds.
class VehiclePickLevel : public BasicLevel {
public:
    static constexpr int CAR_CONTROLS_CHANNEL = 1;

    using BasicLevel::BasicLevel;

    /// Starts reading the room's picture, which is large, unless it is in memory: for screens that lead here.
    static void prepareBackdrop();
    /// The same, once the pictures asked for before it are on the GPU: for a screen that leads here in a while.
    static void prepareBackdropInTurn();

    /// Sets the frame rate only.
    void startLevel() override;
    bool doGameAction(std::string_view gameEvent, const Value& params = {}) override;
    void onExternalWindowWillClose() override;

    /// Leaves a vehicle of that id standing, unless `respawn` is set.
    void spawnVehicle(std::string_view vehicleID, bool respawn = false);
    /// Empty before the first spawn.
    const std::string& currentDisplayedVehicleID() const { return _displayedVehicleID; }
    /// Call it whenever the garage comes into view.
    void _openGarageScreen();
    void upgradesEnabled(bool enabled);

    /// Puts the buttons out of view, ready to come in.
    void setBtnsToAnimIn();
    /// Puts them in their places, ready to go out.
    void setBtnsToAnimOut();
    /// The upgrades start one after another, over `spreadDuration`: in from the left, out from the right.
    void animateBtnsIn(double duration, double spreadDuration, double delay);
    void animateBtnsOut(double duration, double spreadDuration, double delay);

protected:
    /// Has the room's picture read while the screen change plays out, before the level is built on a later frame.
    void construct() override;
    void initializeLevel() override;
    void onLevelExit() override;
    void onDispose() override;

private:
    void addRoom();
    void addDriverButtons();
    void addUpgradeButtons();
    void refreshCanBuySigns();
    void openDriverPickWindow();

    double driverButtonY(bool shown) const;
    double upgradeRowY(bool shown) const;
    void placeButtons(bool shown);
    void moveButtons(bool shown, double duration, double spreadDuration, double delay);

    Rectangle _area;
    Ref<SceneSprite> _shadow;
    Ref<ControlButton> _bigDriverButton;
    // A new player does not see these yet; they are kept off the display list then.
    Ref<CurrentPlayerInfoButton> _driverButton;
    std::vector<Ref<UpgradeInfoButton>> _upgradeButtons;  ///< from left to right
    std::string _displayedVehicleID;
};

}  // namespace trx

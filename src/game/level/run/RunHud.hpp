#pragma once

#include "game/level/run/StuntJudge.hpp"
#include "platform/display/Sprite.hpp"

#include <array>

namespace trx {

class Button;
class ColorMatrixFilter;
class ComboMessage;
class ControlButton;
class FuelTank;
class FuelTankView;
class GasDetector;
class Milestones;
class ProgressBarIcon;
class RecordView;
class TiltHints;
class TurboMode;

struct RunHudOptions {
    int controlsChannel = 0;
    bool tiltHints = false;
    bool turbo = false;
    bool vehicleEditor = false;
};

/// Everything that lies over the world during a run: gauges, pedals, buttons and messages, in stage coordinates. The
/// pause and editor buttons raise game events.
class RunHud : public Sprite {
public:
    explicit RunHud(const RunHudOptions& options) : _options(options) {}

    /// Hands the tank its gauge and its low-fuel warnings.
    void watch(FuelTank& tank);

    /// Once a frame.
    void update(const VehiclePose& pose, const TurboMode& turbo);
    // These two may draw texts, so the run calls them less often. Distances are in world units.
    void showFuelOutlook(double distanceToCan);
    void showDistance(const Milestones& milestones);

    void announceStunt(const StuntPayment& stunt);
    void closeStunt(StuntFamily family);
    void announceMilestone(int distance, int coins);
    void announceRecord();

    /// All but the messages.
    void setInstrumentsVisible(bool visible) { _instruments->setVisible(visible); }

    Signal<> turboRequested;

protected:
    void construct() override;
    void onDispose() override;

private:
    enum class Side { Left, Right };

    Ref<ControlButton> addPedal(Side side, const char* name, const char* action, const char* iconName);
    void addButtons();
    void addGauges();
    void addTurboGauge(double y);
    void addFuelWarnings();
    Ref<ComboMessage> addMessage(Point center);
    ComboMessage& messageOf(StuntFamily family) const;
    void pulseFuelWarning();

    RunHudOptions _options;
    Rectangle _area;
    Ref<Sprite> _instruments;
    Ref<ControlButton> _brake;
    Ref<ControlButton> _gas;
    Ref<TiltHints> _tiltHints;  ///< null for an experienced player
    Ref<RecordView> _recordView;
    Ref<FuelTankView> _fuelGauge;
    Ref<ProgressBarIcon> _turboGauge;  ///< both null until the turbo is introduced
    Ref<Button> _turboButton;
    Ref<DisplayObject> _fuelWarning;
    Ref<ColorMatrixFilter> _fuelWarningTint;
    double _fuelWarningPhase = 0;
    Ref<GasDetector> _gasSign;
    Ref<ComboMessage> _recordMessage;
    std::array<Ref<ComboMessage>, 3> _stuntMessages;  ///< by StuntFamily
};

}  // namespace trx

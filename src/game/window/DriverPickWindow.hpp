#pragma once

#include "game/level/LevelEvents.hpp"
#include "game/window/ABasicExternalWindow.hpp"
#include "game/window/DriverDetails.hpp"

namespace trx {

class Driver;
class DriverInfoButton;

namespace ui {
class Scroller;
}

/// The garage's roster of drivers, beside the details of one. A tap selects a driver whom the player has, and offers
/// any other for sale.
class DriverPickWindow : public ABasicExternalWindow {
public:
    static constexpr const char* DRIVER_PICK_WND = LevelEvents::PICK_DRIVER;
    static constexpr int DRIVER_DETAIL_WIDTH = DriverDetails::columnWidth;

    explicit DriverPickWindow(Value params = {});

    bool doGameAction(std::string_view gameEvent, const Value& params = {}) override;

    /// The current driver, unless a locked one is on show.
    const std::string& currentlyDisplayedDriverID() const;

protected:
    void initialize() override;
    void animateIn() override { animateInSlideAndFade(); }
    void animateOut() override;
    void onExternalWindowWillClose() override;

private:
    Ref<ui::Scroller> addRoster();
    /// Shows a driver, who also becomes the current one unless locked.
    void onDriverClicked(const std::string& driverID);
    void updateGraphics(const std::string& driverID);

    void buyDriver();
    void onBonusBuyClicked(int index, const std::string& driverID);
    void shareStory();
    void celebrate(const std::string& driverID);

    Driver* _displayed = nullptr;
    std::vector<Ref<DriverInfoButton>> _roster;
    Ref<DriverDetails> _details;
};

}  // namespace trx

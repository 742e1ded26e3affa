#pragma once

#include "kelve/window/ExternalWindow.hpp"
#include "platform/runtime/Timers.hpp"

namespace trx {

class Button;
class MTextField;
class ProgressBar;

/// Offers to continue a run that has ended, for gems, while a few seconds count down. Once it has closed, it raises
/// either the respawn or the game over. After a visit to the shop it waits without a countdown.
class PayToContinueWindow : public ExternalWindow {
public:
    /// `distance` is the vehicle's x, which sets the price.
    PayToContinueWindow(std::string driverID, bool crashed, int distance);

protected:
    void initialize() override;
    void onWindowClosed() override;

private:
    void addPicture();
    void addButtons();
    Ref<Button> makeContinueButton() const;
    void addCountdown();

    void tick();
    void showSecondsLeft();
    void animateCounter();
    void buyContinue();

    std::string _driverID;
    bool _crashed;
    int _price;  ///< gems
    bool _purchased = false;

    TimerId _timer = 0;
    int _secondsLeft;
    Ref<ProgressBar> _timeBar;
    Ref<MTextField> _counter;
    int _counterFrame = 0;
};

}  // namespace trx

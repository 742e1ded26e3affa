#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class AnimatedNumberDisplay;

/// The run's coin counter: a coin and an odometer that rolls at every change of the balance.
class RotatingCurrencyDisplay : public Sprite {
public:
    /// Shows the balance at once.
    void updateValue();
    /// Whether the counter follows the balance. Switching it on catches up.
    bool updateEnabled() const { return _updateEnabled; }
    void setUpdateEnabled(bool enabled);

protected:
    void construct() override;

private:
    Ref<AnimatedNumberDisplay> _counter;
    bool _updateEnabled = false;
};

}  // namespace trx

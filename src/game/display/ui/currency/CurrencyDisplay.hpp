#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class Button;
class ShortenedNumberDisplay;

/// The menus' currency bar: coins to the left of its origin, gems to the right, then a "+" that asks for the shop.
class CurrencyDisplay : public Sprite {
public:
    explicit CurrencyDisplay(bool showButtons = true) : _showButtons(showButtons) {}

    /// Shows both balances at once.
    void updateValue();
    /// Whether the counters follow the balances. Switching it on catches up.
    bool updateEnabled() const { return _updateEnabled; }
    void setUpdateEnabled(bool enabled);
    bool showButtons() const { return _showButtons; }
    void setShowButtons(bool show);

    const ShortenedNumberDisplay& coinsCounter() const { return *_coins; }
    const ShortenedNumberDisplay& gemsCounter() const { return *_gems; }

protected:
    void construct() override;

private:
    void addCounter(const Ref<ShortenedNumberDisplay>& number, std::string_view plate, std::string_view icon, double x);

    Ref<ShortenedNumberDisplay> _coins;
    Ref<ShortenedNumberDisplay> _gems;
    Ref<Button> _plusButton;
    bool _showButtons;
    bool _updateEnabled = false;
};

}  // namespace trx

/*
 * Builds two balance counters and a plus button, and keeps the counters in step with Currency
 * through its change signals. Construction makes both counters before it switches updates on,
 * because that step writes to them at once. Later changes arrive through the signals and animate,
 * while updateValue() jumps straight to the balances.
 */
#include "game/display/ui/currency/CurrencyDisplay.hpp"

#include "game/display/ImageFactory.hpp"
#include "game/display/advancedFont/GFont.hpp"
#include "game/display/numbers/ShortenedNumberDisplay.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/gameData/Currency.hpp"

namespace trx {

namespace {

constexpr int places = 6;

}  // namespace

void CurrencyDisplay::construct() {
    Sprite::construct();
    _coins = GFont::_getNumberDisplayStyleCurrencyCoins(places, NumberRow::TOP_LEFT);
    addCounter(_coins, "coins_bg", "ico_coin_gold_bigger", -130);
    _gems = GFont::_getNumberDisplayStyleCurrencyGems(places, NumberRow::TOP_LEFT);
    addCounter(_gems, "ruby_bg", "ico_ruby_bigger", 20);

    _plusButton = addChild(
        ButtonFactory::withIcon(ButtonFactory::SMALLEST, "btn_ico_plus", "SHOP_WND", ButtonFactory::Press::Stays));
    _plusButton->params.set("tab", "gemsTab");
    _plusButton->setPosition(150, -3);

    setUpdateEnabled(true);
    // Applies the constructor's choice, which had to wait until the button existed.
    setShowButtons(_showButtons);
}

void CurrencyDisplay::addCounter(const Ref<ShortenedNumberDisplay>& number, std::string_view plate,
                                 std::string_view icon, double x) {
    number->shortenToKiloFrom = 100'000;
    number->shortenToMegaFrom = 100'000'000;
    number->setLetterSpacing(-3);

    const auto counter = addChild(make<Sprite>());
    counter->setX(x);
    counter->addChild(ImageFactory::getImage(plate));
    counter->addChild(ImageFactory::getImage(icon))->setPosition(-15, -4);
    counter->addChild(number)->setPosition(30, 1);
}

void CurrencyDisplay::updateValue() {
    _coins->setValue(Currency::getInstance().coins());
    _gems->setValue(Currency::getInstance().diamonds());
}

void CurrencyDisplay::setUpdateEnabled(bool enabled) {
    // The exchange stores the new state and returns the old one, so a repeated call neither adds
    // the listeners twice nor removes them twice.
    if (enabled == std::exchange(_updateEnabled, enabled)) return;
    Currency& currency = Currency::getInstance();
    if (!enabled) {
        currency.onCoinsChanged_Sig.remove(this);
        currency.onDiamondChanged_Sig.remove(this);
        return;
    }
    // The listeners are registered under `this`, the same key that the removal above uses. Each
    // takes the new balance and ignores the second argument.
    currency.onCoinsChanged_Sig.add(this, [this](int balance, int) { _coins->valueAnimateTo(balance); });
    currency.onDiamondChanged_Sig.add(this, [this](int balance, int) { _gems->valueAnimateTo(balance); });
    // Changes that came while the listeners were off did not reach the counters, so both are set
    // afresh here.
    updateValue();
}

void CurrencyDisplay::setShowButtons(bool show) {
    _showButtons = show;
    _plusButton->setVisible(show);
}

}  // namespace trx

/*
 * Sells the steps of a leveled upgrade one at a time and describes the next one on hover. The
 * currency's signal and each purchase lead to onCurrencyChange(), which enables the button by
 * canAffordNextLevel(). A click arrives as an event at onTriggered() and goes on to
 * buyNextLevel(), which unlocks first and pays after. All displays write into one shared hover
 * panel, so prepareRollOver() fills it anew each time.
 */
#include "kelve/upgrades/display/DefaultLvlUpgradeDisplay.hpp"

#include "kelve/display/button/Button.hpp"
#include "kelve/upgrades/LeveledUpgrade.hpp"
#include "kelve/upgrades/display/DefaultSingleUpgrRollOver.hpp"
#include "kelve/window/GridWindow.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/display/Event.hpp"

namespace trx {

namespace {

struct SharedUpgradeRollOver {
    Ref<DisplayObject> panel;
};

// Looks the balance up anew at each use and gives nothing if the holder is null or the member is
// not a number. The result still reads and writes through the holder, so don't store it.
std::optional<NamedMembers::Number> balanceOf(const UpgradeCurrency& currency) {
    const NamedMembers::Member member = NamedMembers::find(currency.holder, currency.propertyName);
    const auto* balance = std::get_if<NamedMembers::Number>(&member);
    return balance ? std::optional(*balance) : std::nullopt;
}

}  // namespace

Ref<DisplayObject>& DefaultLvlUpgradeDisplay::sharedRollOver() {
    return singleton<SharedUpgradeRollOver>().panel;
}

ISingleUpgradeDisplay& DefaultLvlUpgradeDisplay::getRollOverInstance() {
    Ref<DisplayObject>& panel = sharedRollOver();
    // A disposed panel is replaced by one of the default class, even if another class had been
    // set.
    if (!panel || panel->disposed()) panel = make<DefaultSingleUpgrRollOver>();
    // Throws std::bad_cast for a panel that lacks the interface, which the constraint on
    // setRollOverInstance() rules out.
    return dynamic_cast<ISingleUpgradeDisplay&>(*panel);
}

void DefaultLvlUpgradeDisplay::construct() {
    RollOverSource::construct();
    // Without a signal the button is refreshed only by setUpgrade(), by a purchase or by an
    // outside call of onCurrencyChange().
    if (_currency.holder && _currency.changeSignal) {
        _currency.changeSignal->add(this, &DefaultLvlUpgradeDisplay::onCurrencyChange);
    }
    initialize();
    // Follows initialize(), which makes the button whose first state is set here.
    onCurrencyChange();
    on(Event::TRIGGERED).add(this, &DefaultLvlUpgradeDisplay::onTriggered);
}

void DefaultLvlUpgradeDisplay::initialize() {
    buyBtn = addChild(GridWindow::plainButton("Buy", BUY_UPGRADE));
}

void DefaultLvlUpgradeDisplay::setUpgrade(Ref<LeveledUpgrade> upgrade) {
    _upgrade = std::move(upgrade);
    onCurrencyChange();
}

void DefaultLvlUpgradeDisplay::onCurrencyChange() {
    // There is no button before initialize() has run, yet setUpgrade() may already come here.
    if (buyBtn) buyBtn->setEnabled(canAffordNextLevel());
}

bool DefaultLvlUpgradeDisplay::canAffordNextLevel() const {
    const auto balance = balanceOf(_currency);
    // The upgrade and its next step are tested before the cost is read, as either may be null. A
    // balance of 20 does pay for a cost of 20.
    return balance && _upgrade && _upgrade->nextUpgrade() && balance->get() >= _upgrade->nextUpgrade()->cost();
}

void DefaultLvlUpgradeDisplay::onTriggered(Event& event) {
    const auto* button = dynamic_cast<Button*>(event.target);
    // Events of other targets and other buttons pass on untouched.
    if (!button || button->buttonID != BUY_UPGRADE) return;
    event.stopPropagation();
    buyNextLevel();
}

void DefaultLvlUpgradeDisplay::buyNextLevel() {
    // The balance is tested again rather than relying on the button's state, and nothing is
    // charged if the unlocking fails.
    if (!canAffordNextLevel() || !_upgrade->unlockNextUpgrade()) return;
    // After the unlocking, the active step is the one just bought; nextUpgrade() would already be
    // the one after it. A balance of 50 and a cost of 20 leave 30. The balance is read anew, so a
    // change that the step itself made to it is kept.
    if (const auto balance = balanceOf(_currency)) balance->set(balance->get() - _upgrade->activeUpgrade()->cost());
    onCurrencyChange();
    refreshRollOver();
}

DisplayObject* DefaultLvlUpgradeDisplay::prepareRollOver() {
    if (!_upgrade) return nullptr;
    ISingleUpgradeDisplay& panel = getRollOverInstance();
    SingleUpgrade* next = _upgrade->nextUpgrade();
    // Null once all steps are bought, and also for an upgrade without steps.
    panel.setShowPrice(next != nullptr);
    if (next) {
        panel.setUpgrade(next);
    } else {
        panel.setDescription("All upgrades purchased");
        panel.setTitle("Fully Upgraded");
        panel.setPrice("");
        panel.updateGraphic();
    }
    _popUp = sharedRollOver();
    return _popUp;
}

}  // namespace trx

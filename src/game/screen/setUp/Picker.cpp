/*
 * Builds a carousel of cards between two spacers and keeps two numberings in step: the carousel's
 * index, which counts the leading spacer, and the index into _items, which is one less. pickerOf()
 * fills both lists from one catalogue in the same order; jumpTo() goes from item to card,
 * makeCurrent() from card to item. The current item's lock then decides what the price button
 * shows. The atlases are prepared and put away by name, apart from the building of a picker.
 */
#include "game/screen/setUp/Picker.hpp"

#include "game/display/PurchaseAndSelectButton.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/display/ui/levelSelect/LevelListBreak.hpp"
#include "game/display/ui/levelSelect/LevelSelectItemRenderer.hpp"
#include "game/display/ui/listSpinner/ListSpinner.hpp"
#include "game/display/ui/vehicleSelect/VehicleListBreak.hpp"
#include "game/display/ui/vehicleSelect/VehicleSelectItemRenderer.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Sprite3D.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/Tween.hpp"

#include <algorithm>

namespace trx {

namespace {

/// The tracks' cards and the frames that all cards share; the vehicles' cards, which the vehicle picker shows after
/// the track picker.
constexpr const char* trackCards = "cards";
constexpr const char* vehicleCards = "vehicleCards";

/// In turn, so that a picker's two atlases are not both in memory twice at once.
void prepareAtlas(const std::string& name) {
    // A name without an atlas is passed over.
    if (const TextureAtlas* atlas = AAssets::getAtlas(name)) atlas->texture().prepareInTurn();
}

// Serves both catalogues: `id` points to the record's member that holds its name.
template <class Card, class Spacer, class Record>
Ref<Picker> pickerOf(const std::vector<Record*>& records, std::string Record::*id, std::vector<std::string> atlases) {
    const auto cards = make<ui::ListCollection>();
    std::vector<Picker::Item> items;
    // The leading spacer shifts the cards by one: record 0 is card 1.
    cards->addItem(Spacer{});
    for (Record* record : records) {
        cards->addItem(record);
        // The id and price are copied here, but the lock is asked of the record on each call, so a
        // purchase shows without a new picker. The records must therefore outlive it.
        items.push_back({record->*id, record->coinPrice, [record] { return record->locked(); }});
    }
    cards->addItem(Spacer{});

    const auto carousel = make<ListSpinner>();
    carousel->setItemRendererFactory([] { return make<Card>(); });
    carousel->setDataProvider(cards);
    return make<Picker>(carousel, std::move(items), std::move(atlases));
}

}  // namespace

void Picker::prepareTrackCards() {
    prepareAtlas(trackCards);
}

void Picker::putAwayCards() {
    for (const char* name : {trackCards, vehicleCards}) {
        if (const TextureAtlas* atlas = AAssets::getAtlas(name)) atlas->texture().putAway();
    }
}

Ref<Picker> Picker::ofTracks() {
    return pickerOf<LevelSelectItemRenderer, LevelListBreak>(LevelPresets::getLevelsInArray(), &LevelSettings::ID,
                                                             {trackCards});
}

Ref<Picker> Picker::ofVehicles() {
    // Both atlases, because the vehicles' cards also use the shared frames in the tracks' one.
    return pickerOf<VehicleSelectItemRenderer, VehicleListBreak>(
        VehiclePresets::getVehiclesInArray(), &VehicleProperties::vehicleID, {trackCards, vehicleCards});
}

Picker::Picker(Ref<ListSpinner> carousel, std::vector<Item> items, std::vector<std::string> cardAtlases)
    : _carousel(std::move(carousel)), _items(std::move(items)), _cardAtlases(std::move(cardAtlases)) {}

void Picker::prepareCards() const {
    for (const std::string& name : _cardAtlases) prepareAtlas(name);
}

void Picker::construct() {
    Sprite::construct();
    const Stage& stage = Stage::getInstance();
    _restPlace = {static_cast<double>(half(stage.stageWidth())), static_cast<double>(half(stage.stageHeight()))};
    // Needs _restPlace for its height, and must come before setShown() below, which moves the
    // price slider.
    addPriceButton();

    _drum = addChild(make<Sprite3D>());
    _drum->addChild(_carousel);
    _carousel->showThreeCells();
    // Shifted by half its own size, so that the drum turns about the carousel's middle: a width of
    // 600 gives x = -300.
    _carousel->setPosition(half(-_carousel->width()), half(-_carousel->height()));
    _carousel->onScrollStateChanged_Sig.add(this, [this] { scrollingChanged.dispatch(); });
    // Also gives the drum its place for the first time.
    setShown(false);
}

void Picker::addPriceButton() {
    Texture* const plate = AAssets::getTexture(ButtonFactory::MEDIUM);
    _priceButton = make<PurchaseAndSelectButton>("ico_coin_gold", plate, plate, plate);
    ButtonFactory::dress(*_priceButton);
    _priceButton->name = "price";
    // setInteractive() disables the button for a while; at full alpha it does not fade then.
    _priceButton->setAlphaWhenDisabled(1);
    _priceButton->releaseEventDispatchEnabled = false;
    _priceButton->setReleaseCallback({this, [this] { chosen.dispatch(); }});

    const Rectangle area = Stage::getInstance().area();
    const Point home{static_cast<double>(half(area.width - _priceButton->width())),
                     _restPlace.y + PICKER_TO_BTN_OFFSET};
    // The slider moves and hides this holder, while showPrice() hides the button itself, so
    // neither overrules the other.
    const auto place = addChild(make<Sprite>());
    place->addChild(_priceButton);
    // Away is straight below, with the button's top on the stage's lower edge.
    _priceSlider = Slider(place, home, {home.x, area.height});
    _buyAnchor = home + Point{static_cast<double>(half(_priceButton->width())), _priceButton->height()};
}

void Picker::jumpTo(std::string_view id) {
    const auto found = std::ranges::find(_items, id, &Item::id);
    // The third item is at offset 2 and so is card 3. _current is not set here; that is left to
    // makeCurrent().
    const int cardIndex = 1 + (found == _items.end() ? 0 : static_cast<int>(found - _items.begin()));
    _carousel->jumpToIndex(cardIndex);
    _carousel->setSelectedIndex(cardIndex);
}

void Picker::refresh() {
    _carousel->updateAllItems();
    showPrice();
}

void Picker::setShown(bool shown) {
    // First, or a running tween would go on to overwrite the values below. These undo what the
    // moves change on the drum, also when it is hidden, so that the next move starts from a known
    // pose.
    removeTweens(_drum);
    _drum->setPosition(_restPlace);
    _drum->setZ(0);
    _drum->setRotationX(0);
    _drum->setAlpha(1);
    _drum->setVisible(shown);
    _priceSlider.setShown(shown);
}

void Picker::setInteractive(bool cards, bool priceButton) {
    _drum->setTouchable(cards);
    _priceButton->setEnabled(priceButton);
}

bool Picker::scrolling() const {
    return _carousel->scrolling();
}

void Picker::makeCurrent(int cardIndex) {
    // With five items the carousel's indices run from 0 to 6: 0 and 1 both give item 0, 5 and 6
    // both give item 4. There must be at least one item.
    _current = static_cast<std::size_t>(std::clamp(cardIndex - 1, 0, static_cast<int>(_items.size()) - 1));
    showPrice();
}

void Picker::showPrice() {
    const bool locked = current().locked();
    locked ? _priceButton->setToPurchase(current().coinPrice) : _priceButton->setToSelect();
    _priceButton->setVisible(locked);
}

}  // namespace trx

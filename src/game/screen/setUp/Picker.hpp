#pragma once

#include "game/screen/setUp/Slider.hpp"
#include "platform/display/Sprite.hpp"

#include <functional>

namespace trx {

class ListSpinner;
class PurchaseAndSelectButton;
class Sprite3D;

/// A carousel of a catalogue's cards in the middle of the stage, with a price button under it while the centred card is
/// locked. Its owner follows the carousel's index and taps, and hands the index to makeCurrent().
class Picker : public Sprite {
public:
    /// From the stage's middle, where the carousel stands, down to the price button.
    static constexpr double PICKER_TO_BTN_OFFSET = 120;

    struct Item {
        std::string id;
        int coinPrice = 0;
        std::function<bool()> locked;
    };

    /// Asks for the pictures of the track picker's cards, which are large, to be read in their turn
    /// (`Texture::prepareInTurn`), unless they are in memory: for a screen change that leads to the pickers, which
    /// begin with it. Moves towards a picker ask for its cards in the same way.
    static void prepareTrackCards();
    /// Gives the pictures of all cards back, for as long as no picker shows.
    static void putAwayCards();
    static Ref<Picker> ofTracks();
    static Ref<Picker> ofVehicles();

    /// The carousel holds a spacer, a card for each item, and another spacer. The cards' pictures lie in those atlases.
    Picker(Ref<ListSpinner> carousel, std::vector<Item> items, std::vector<std::string> cardAtlases);

    /// Asks for the pictures of this picker's cards in their turn, unless they are in memory: for moves that lead to
    /// it, which show it some frames later.
    void prepareCards() const;

    /// The card that is in the middle, or on its way there after a tap.
    const Item& current() const { return _items[_current]; }
    /// At once. An id that is not on offer gives the first card.
    void jumpTo(std::string_view id);
    /// Brings the centred card and the price button up to date, after a purchase.
    void refresh();
    /// The carousel's index: a spacer stands for the card beside it.
    void makeCurrent(int cardIndex);

    /// At rest, or out of sight; ends any move.
    void setShown(bool shown);
    /// Whether the cards take touches, and whether the price button does.
    void setInteractive(bool cards, bool priceButton);
    bool scrolling() const;

    /// Holds the carousel, centred on its origin: what the moves turn.
    Sprite3D& drum() const { return *_drum; }
    Point restPlace() const { return _restPlace; }
    /// Takes the price button's place in and out; the button itself shows only under a locked card.
    const Slider& priceSlider() const { return _priceSlider; }
    /// The middle of the price button's lower edge, where a buy window hangs.
    Point buyAnchor() const { return _buyAnchor; }

    ListSpinner& carousel() const { return *_carousel; }

    /// The price button was released, for the current item.
    Signal<> chosen;
    Signal<> scrollingChanged;

protected:
    void construct() override;

private:
    void addPriceButton();
    void showPrice();

    Ref<ListSpinner> _carousel;
    std::vector<Item> _items;
    std::vector<std::string> _cardAtlases;
    std::size_t _current = 0;
    Ref<Sprite3D> _drum;
    Ref<PurchaseAndSelectButton> _priceButton;
    Slider _priceSlider;
    Point _restPlace;
    Point _buyAnchor;
};

}  // namespace trx

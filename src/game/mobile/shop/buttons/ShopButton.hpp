#pragma once

#include "game/mobile/shop/buttons/ScrollSafeButton.hpp"

namespace trx {

class EmptyImage;
class MTextField;
class PopularTag;

/// A tile of the shop: an amount of coins or gems over a picture, a price and a bonus line.
class ShopButton : public ScrollSafeButton {
public:
    static constexpr const char* GEMS = "ruby";
    static constexpr const char* COIN = "coin";

    explicit ShopButton(std::string currencyType = COIN) : _currencyType(std::move(currencyType)) {}

    virtual void _setIcon(std::string_view textureID);
    void _setCurrencyType(std::string currencyType);
    /// The empty text hides the amount and its icon.
    void _setCurrency(std::string_view text = {});
    void _setButtonPrice(std::string_view text);
    void _setBonus(std::string_view text);
    void _setBonusActivated(bool active);
    /// The empty text hides the tag.
    void _setPopularInfo(std::string_view text = {});

protected:
    void construct() override;

    std::string _currencyType;
    Ref<EmptyImage> _tile;
    Ref<EmptyImage> _picture;
    Ref<EmptyImage> _pricePlate;
    Ref<MTextField> _price;

private:
    Ref<EmptyImage> addImage(std::string_view texture, Point position = {}, double scale = 1);
    Ref<MTextField> addLine(const Ref<MTextField>& field, Point position);

    Ref<PopularTag> _popularTag;
    Ref<EmptyImage> _tick;
    Ref<EmptyImage> _currencyIcon;
    Ref<MTextField> _bonus;
    Ref<MTextField> _amount;
};

}  // namespace trx

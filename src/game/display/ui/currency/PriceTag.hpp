#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class Image;
class MTextField;

/// A currency's icon, then a price.
class PriceTag : public Sprite {
public:
    /// "1 000 000". A negative price is not grouped.
    static std::string priceToString(int price);
    /// A group after the first: "005", "050", "500".
    static std::string numOn3Places(int n);

    explicit PriceTag(std::string_view currencyTextureName);

    void setCurrencyTexture(std::string_view currencyTextureName);
    void setPrice(int price);
    /// Between the icon and the price.
    int spacing() const { return _spacing; }
    void setSpacing(int spacing);

protected:
    void construct() override;

private:
    void layOut();

    Ref<Image> _icon;
    Ref<MTextField> _price;
    int _spacing = 5;
};

}  // namespace trx

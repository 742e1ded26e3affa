#pragma once

#include "kelve/display/button/Button.hpp"

namespace trx {

class MTextField;

/// The button under a carousel. It reads "Select", or shows a currency's icon and a price.
class PurchaseAndSelectButton : public Button {
public:
    explicit PurchaseAndSelectButton(std::string currencyTextureName, Ref<Texture> upState = nullptr,
                                     Ref<Texture> downState = nullptr, Ref<Texture> overState = nullptr,
                                     std::string id = "default", Value parameters = {});

    void setToSelect();
    void setToPurchase(int price);

    const std::string& currencyTextureName() const { return _currencyTextureName; }
    void setCurrencyTexture(std::string currencyTextureName);

    /// The text on show.
    const std::string& caption() const;

protected:
    void construct() override;

private:
    /// The caption's room starts at `x` and ends at the plate's edge; the text is centred in it.
    void layOutCaption(double x, const std::string& text);

    std::string _currencyTextureName;
    Ref<Sprite> _face;
    Ref<Image> _currencyImage;
    Ref<MTextField> _caption;
};

}  // namespace trx

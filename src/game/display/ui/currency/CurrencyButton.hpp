#pragma once

#include "game/display/ui/currency/CurrencyLine.hpp"
#include "kelve/display/button/Button.hpp"

namespace trx {

/// A button that shows an amount, under an optional second text or share icon. It raises no game event until its
/// owner gives it an id and switches the release event on.
class CurrencyButton : public Button {
public:
    explicit CurrencyButton(CurrencyLine::Type type, bool enabledSecondText = false, double secondTextFontSize = 22,
                            std::string_view plate = "btn_stredni_bg1");

    void _setCurrency(int amount) { _setText(std::to_string(amount)); }
    void _setText(std::string_view text) { currencyLine->_setText(text); }
    /// Does nothing on a button without a second text.
    void _setSecondText(std::string_view text);
    /// With `onlyShareButton`, the plate and the texts are left out.
    void _showShareIcon(bool visible, bool onlyShareButton);

    const Ref<CurrencyLine> currencyLine;
    /// Null on a button without one.
    const Ref<MTextField> secondTextField;
    /// Null until it is first shown.
    Ref<Image> iconShare;

protected:
    void construct() override;
};

}  // namespace trx

/*
 * A button with the same plate for all three states and a text label as its icon, which is
 * refitted and realigned at each change of text.
 */
#include "game/display/ui/button/ClassicButton.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "kelve/assets/AAssets.hpp"

namespace trx {

namespace {
constexpr double labelWidth = 120;
}

ClassicButton::ClassicButton(Color textColor)
    : Button(AAssets::getTexture(ButtonFactory::MEDIUM), AAssets::getTexture(ButtonFactory::MEDIUM),
             AAssets::getTexture(ButtonFactory::MEDIUM)),
      _label(GFont::_getFontStyleClassic(24, textColor)) {}

void ClassicButton::construct() {
    Button::construct();
    ButtonFactory::dress(*this);
    releaseEventDispatchEnabled = false;
    _label->_disposeWhenSetText = true;
    _label->_alignC();
    setIcon(_label);
    // The label has to be the icon by now, as _setText() aligns it as such.
    _setText("-");
}

void ClassicButton::_setText(std::string_view text) {
    _label->_setText(text);
    // Fitting comes before aligning, because it changes the size that is to be centred.
    shrinkToWidth(*_label, labelWidth);
    alignIcon(_label);
}

}  // namespace trx

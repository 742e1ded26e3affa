/*
 * Builds a question with a buy button below it, fits the panel around the two, and turns the
 * button into a "bought" notice once a purchase succeeds. ask() has to run before attempt(),
 * because it creates the button that attempt() disables and relabels. The button's wording is a
 * text field used as its icon, so a new wording means a new icon.
 */
#include "game/window/BuyQuestionWindow.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/window/Purchase.hpp"
#include "kelve/Game.hpp"
#include "kelve/display/button/Button.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Strings.hpp"
#include "platform/display/Texture.hpp"

namespace trx {

namespace {

constexpr int gap = 10;

std::string highlighted(const std::string& text) {
    return "<font color=\"#ffca00\">" + text + "</font>";
}

/// The amount and its currency stay on one line.
std::string questionText(const std::string& itemName, const Price& price) {
    const std::string amount = highlighted(std::to_string(price.amount));
    const std::string text = Game::text("BUY_QUESTION", {highlighted(itemName), amount, price.currencyName()});
    // The amount is searched for together with its markup, so a plain "500 " elsewhere in the
    // sentence is left alone. Where a translation puts no space straight after the amount, nothing
    // is replaced.
    return replaceAll(text, amount + " ", amount + "\u00A0");
}

}  // namespace

BuyQuestionWindow::BuyQuestionWindow(Value params) : ABasicExternalWindow(std::move(params)) {
    setCloseOnBackKeyPress(true);
    animationIn = ExternalWindowAnimations::IN_SLIDE_AND_FADE;
}

void BuyQuestionWindow::ask(const std::string& itemName, const Price& price, int textWidth, int top, int buttonGap,
                            Button::Handler onBuy) {
    const auto question = graphics->addChild(GFont::_getFontStyleLargeWhite());
    question->_setWidth(textWidth);
    question->_alignC();
    question->_setText(questionText(itemName, price));
    question->setPosition(margin, top);

    _buyBtn = graphics->addChild(o_createMediumButton(nullptr, false));
    _buyBtn->name = "buy";
    _buyBtn->setReleaseCallback(std::move(onBuy));
    // The question's lower edge depends on its text, so it is read after the text is set. With a
    // textWidth of 300 and a button 120 wide, x is 15 + 90 = 105.
    _buyBtn->setPosition(margin + half(textWidth - _buyBtn->width()), toInt32(question->bounds().bottom()) + buttonGap);
    setCaption("BUY");

    updateBackground(margin + textWidth + rightMargin, toInt32(_buyBtn->bounds().bottom()) + bottomMargin);
    ABasicExternalWindow::initialize();
    centerGraphics();
}

bool BuyQuestionWindow::attempt(const Purchase& purchase, const std::string& source) {
    // The closing test comes first, so a late release on a closing window never reaches the
    // purchase.
    if (closing() || !purchase.attempt(*this, source)) return false;
    _buyBtn->setEnabled(false);
    setCaption("BOUGHT");
    return true;
}

void BuyQuestionWindow::setCaption(std::string_view key) {
    const auto caption = GFont::_getFontStyleCurrency();
    caption->_setText(Game::text(key));
    // Leaves 10 points free on either side: a face 120 wide gives the caption at most 100.
    shrinkToWidth(*caption, _buyBtn->upState()->width() - 2 * gap);
    _buyBtn->setIcon(caption);
}

}  // namespace trx

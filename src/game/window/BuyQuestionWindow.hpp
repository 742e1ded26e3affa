#pragma once

#include "game/window/ABasicExternalWindow.hpp"
#include "kelve/display/button/Button.hpp"

namespace trx {

struct Price;
struct Purchase;

/// Asks "Buy this for that much?" over a buy button.
class BuyQuestionWindow : public ABasicExternalWindow {
public:
    explicit BuyQuestionWindow(Value params = {});

protected:
    /// For initialize(): adds the question, `top` points down, and the button `buttonGap` below it, which calls
    /// `onBuy` when released; then sizes and centres the window.
    void ask(const std::string& itemName, const Price& price, int textWidth, int top, int buttonGap,
             Button::Handler onBuy);
    /// Purchase::attempt(). After a success the button is spent, and says so.
    bool attempt(const Purchase& purchase, const std::string& source);

    /// Left of the question, and right of it.
    static constexpr int margin = 15;
    static constexpr int rightMargin = 30;
    /// Below the button.
    static constexpr int bottomMargin = 10;

private:
    void setCaption(std::string_view key);

    Ref<Button> _buyBtn;
};

}  // namespace trx

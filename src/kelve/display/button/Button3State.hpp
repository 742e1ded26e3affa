#pragma once

#include "kelve/display/button/Button.hpp"

namespace trx {

/// A button that goes on to the next of the states 0, 1 and 2 at each press, with an icon and a text for each. The
/// base's icon and text are those of state 0. Its params hold the state under "state".
class Button3State : public Button {
public:
    explicit Button3State(Ref<Texture> upState, Ref<Texture> downState = nullptr, Ref<Texture> overState = nullptr,
                          std::string id = "default", int startState = 0, Value parameters = {});

    int state() const { return _state; }
    void setState(int state);

    void setUpIcons(Ref<DisplayObject> icon0, Ref<DisplayObject> icon1, Ref<DisplayObject> icon2);
    void setIcon(Ref<DisplayObject> icon) override;
    DisplayObject* icon1() const { return _icon_1; }
    void setIcon1(Ref<DisplayObject> icon);
    DisplayObject* icon2() const { return _icon_2; }
    void setIcon2(Ref<DisplayObject> icon);
    void setAlignIconToCenter(bool center) override;

    void setUpTexts(std::string text0, std::string text1, std::string text2);
    void setText(std::string text) override { setUpTexts(std::move(text), _text_1, _text_2); }
    const std::string& text_1() const { return _text_1; }
    void setText_1(std::string text) { setUpTexts(_text_0, std::move(text), _text_2); }
    const std::string& text_2() const { return _text_2; }
    void setText_2(std::string text) { setUpTexts(_text_0, _text_1, std::move(text)); }

protected:
    void initialize() override;
    void resetContents() override;
    void onTouch(Touch& touch) override;
    void onPressed() override;

private:
    void showState();

    int _state;
    int _stateBeforePress = 0;
    std::string _text_1;
    std::string _text_2;
    Ref<DisplayObject> _icon_1;
    Ref<DisplayObject> _icon_2;
};

}  // namespace trx

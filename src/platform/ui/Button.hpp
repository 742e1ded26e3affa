#pragma once

#include "platform/ui/Control.hpp"
#include "platform/ui/TapDetector.hpp"

namespace trx {
class Texture;
}  // namespace trx

namespace trx::ui {

class Label;

/// A push button with a label.
class Button : public Control {
public:
    enum class Style {
        Plain,
        Back,      ///< an arrow to the left, before the label
        DropDown,  ///< an arrow downwards, at the right edge
    };

    explicit Button(std::string label = {}, Callback<> onTriggered = {}, Style style = Style::Plain);

    const std::string& label() const;
    void setLabel(std::string label);
    /// Stretched over the button in place of the theme's skin. The button is at least as large as the texture.
    void setSkinTexture(Ref<Texture> texture);
    /// Whether holding the button triggers it again and again.
    void setRepeats(bool repeats);

    Signal<> triggered;

protected:
    void construct() override;
    Point layOut() override;
    void drawBackground(Renderer& renderer) override;

private:
    void countHeldTime(double seconds);

    Ref<Label> _label;
    Ref<Texture> _skinTexture;
    Style _style;
    TapDetector _tap{*this};
    double _heldSeconds = 0;
    int _repetitions = 0;  // during the present press
};

}  // namespace trx::ui

#pragma once

#include "platform/ui/Control.hpp"

namespace trx {
class TextField;
}

namespace trx::ui {

/// One line of text in the theme's plain face. Where a set width is too small for it, it is drawn smaller.
class Label : public Control {
public:
    explicit Label(std::string text = {});

    const std::string& text() const { return _text; }
    void setText(std::string text);
    void setFontSize(double size);
    void setColor(Color color);
    /// Makes it as wide as its text, but no wider than this.
    void limitWidth(double width);
    /// How wide any text would be in this label's font.
    double widthOf(std::string_view text) const;

protected:
    void construct() override;
    Point layOut() override;

private:
    std::string _text;
    double _fontSize;
    Ref<TextField> _field;
};

}  // namespace trx::ui

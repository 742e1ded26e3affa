#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class Image;
class NumberDisplay;

/// A reward as a plus sign, an amount and a currency icon, drawn to the left of its origin.
class BonusLine : public Sprite {
public:
    explicit BonusLine(std::string cashTextureName, int number = 0, int maxDigits = 3);

    int cash() const;
    void setCash(int cash);
    void setCashIconTextureName(std::string_view textureName);

    // In effect from the next change on.
    double offsetX = 0;
    double offsetY = 5;
    double spacingX = 0;

protected:
    void construct() override;

private:
    void layOut();

    Ref<Image> _icon;
    Ref<Image> _plus;
    Ref<NumberDisplay> _amount;
};

}  // namespace trx

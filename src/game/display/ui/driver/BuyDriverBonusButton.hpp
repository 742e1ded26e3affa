#pragma once

#include "kelve/display/button/Button.hpp"

namespace trx {

/// One offer of a driver bonus: what it gives on the left plate, its price in gems on the right. A release raises the
/// game event named by the bonus's id.
class BuyDriverBonusButton : public Button {
public:
    BuyDriverBonusButton(std::string bonusID, int price, Value parameters = {});

protected:
    void construct() override;

private:
    int _price;
};

}  // namespace trx

#pragma once

#include "game/window/ABasicExternalWindow.hpp"

namespace trx {

class Image;

/// A confirmation without a panel: a cancel and an OK button that hang under a point of the stage.
class BuyWindow : public ABasicExternalWindow {
public:
    /// In the object's parent.
    static Point getBottomMiddlePoint(const DisplayObject& displayObject);

    explicit BuyWindow(Point position, Value params = {});

    /// Lays the two buttons out, whatever the size.
    void updateBackground(int width, int height) override;
    void setBuyBtnIconTextureName(std::string_view textureName);

    /// From the anchor to each button's near edge, and to their top.
    int btnSpacing() const { return _btnSpacing; }
    void setBtnSpacing(int spacing);
    int btnTopOffset() const { return _btnTopOffset; }
    void setBtnTopOffset(int offset);

protected:
    void construct() override;
    void initialize() override;
    void onExternalWindowWillClose() override;

    /// Refreshes the OK button from the balance.
    virtual void updateBuyBtn() {}
    /// The OK button was released.
    virtual void buyItem() {}
    /// OK looks the same either way: with too little money it leads to the shop.
    void setBuyBtnState(bool canPurchase);
    void openShop(const std::string& tab, const std::string& windowTrackingID);

    Ref<Button> buyBtn;

private:
    Point _anchor;
    Ref<Image> _buyBtnIcon;
    int _btnSpacing = 15;
    int _btnTopOffset = -5;
};

}  // namespace trx

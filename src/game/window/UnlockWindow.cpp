#include "game/window/UnlockWindow.hpp"

#include "game/display/Placement.hpp"
#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/display/ui/decor/SignRotation.hpp"
#include "kelve/Game.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Stage.hpp"

namespace trx {

UnlockWindow::UnlockWindow(Ref<DisplayObject> unlockedObject, std::string windowTitle)
    : _unlockedObject(std::move(unlockedObject)), _windowTitle(std::move(windowTitle)) {
    setCloseOnBackKeyPress(true);
    animationIn = ExternalWindowAnimations::IN_ROTATE_AROUND_Y_3D;
}

void UnlockWindow::initialize() {
    const auto glow = graphics->addChild(make<SignRotation>(false, 2));
    glow->setPosition(180, 175);
    glow->setTouchable(false);

    const auto signImage = graphics->addChild(imageOf("sing_red"));
    signImage->setPosition(half(glow->width() - signImage->width()), half(glow->height() - signImage->height()));
    const Rectangle sign = signImage->bounds();
    addPicture(sign);
    addCaption(sign);

    const auto closeBtn = graphics->addChild(
        ButtonFactory::withIcon(ButtonFactory::SMALLEST, "btn_ico_cancel", {}, ButtonFactory::Press::Stays));
    closeBtn->name = "close";
    place(*closeBtn, anchor::center, {sign.right() - 8, sign.y + 8});
    closeBtn->setReleaseCallback({this, &UnlockWindow::requestClose});
    _shareBtn = graphics->addChild(ButtonFactory::create("btn_share", nullptr, {}, ButtonFactory::Press::Stays));
    _shareBtn->name = "share";
    _shareBtn->setReleaseCallback({this, &UnlockWindow::onShareClicked});
    _shareBtn->setPosition(sign.x + half(sign.width - _shareBtn->width()), sign.bottom() + 10);
    centerGraphics();
}

void UnlockWindow::addPicture(const Rectangle& sign) {
    const double width = _unlockedObject->width();
    _unlockedObject->setPivot(half(width), half(_unlockedObject->height()));
    if (width > sign.width) _unlockedObject->setScale(sign.width / width);
    _unlockedObject->setPosition(sign.x + half(sign.width), sign.y + sign.height * 0.41);
    graphics->addChild(_unlockedObject);
}

void UnlockWindow::addCaption(const Rectangle& sign) {
    double y = sign.y + sign.height * 0.672;
    const auto addLine = [&](const Ref<MTextField>& line, const std::string& text) {
        line->_setWidth(sign.width);
        line->_alignC();
        line->_setText(text);
        line->setPosition(sign.x, y);
        y = graphics->addChild(line)->y() + line->height() - 5;
    };
    addLine(GFont::_getFontStyleSmallestWhite(), Game::text("NEW") + " " + _windowTitle);
    addLine(GFont::_getFontStyleMediumWhite(), Game::text("UNLOCKED_UC"));
}

std::shared_ptr<Bitmap> UnlockWindow::takeUnlockPicture(double scale) {
    const Stage& theStage = Stage::getInstance();
    const auto garage = imageOf("garage_bg");
    garage->alignPivot();
    garage->setPosition(theStage.area().center());

    const Ref<RenderTexture> picture = RenderTexture::ofStage();
    picture->clear(theStage.color(), 1);
    picture->draw(*garage, Matrix::scaling(scale, scale));
    _shareBtn->setVisible(false);
    picture->draw(*this, Matrix::scaling(scale, scale));
    _shareBtn->setVisible(true);
    return unlockPicture = std::make_shared<Bitmap>(picture->toBitmap());
}

}  // namespace trx

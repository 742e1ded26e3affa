/*
 * Builds a notice from a background, an optional icon and a title, and animates it through a chain
 * of callbacks. Arrival on the stage lays out the parts and starts the first tween, and each
 * tween's completion triggers the next stage. Only the inner holder moves, so the position that
 * the caller gave the pop-up itself stays untouched.
 */
#include "kelve/unlockables/achievement/display/DefaultAchmntPopUp.hpp"

#include "kelve/assets/AAssets.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/NineSliceImage.hpp"
#include "platform/display/Tween.hpp"
#include "platform/text/TextField.hpp"

namespace trx {

namespace {
constexpr double textWidth = 120;
constexpr double margin = 5;
constexpr double slideSeconds = 1;
constexpr double restSeconds = 2;
}  // namespace

DefaultAchmntPopUp::DefaultAchmntPopUp(std::string title, Texture* icon) : _holder(addChild(make<Sprite>())) {
    _background = _holder->addChild(AAssets::getScale9Image(""));
    _background->setTextureScale(0.5);
    if (icon) _icon = _holder->addChild(make<Image>(icon));
    _title = _holder->addChild(make<TextField>(textWidth, 20, std::move(title), "Verdana", 11));
    _title->setAutoSize(TextField::AutoSize::Vertical);
    // Below an icon 40 high the title starts at 45, and without an icon at 5.
    _title->setPosition(margin, (_icon ? _icon->height() : 0) + margin);
    setTouchable(false);
}

void DefaultAchmntPopUp::setTitle(std::string title) {
    _title->setText(std::move(title));
    layOut();
}

void DefaultAchmntPopUp::layOut() {
    // Text 14 high gives a background of 130 by 24.
    _background->setSize(textWidth + 2 * margin, _title->textBounds().height + 2 * margin);
    _background->setY(_title->y() - 3);
    if (_icon) _icon->setX(half(_title->width()) - half(_icon->width()));
}

void DefaultAchmntPopUp::onAddedToStage() {
    // The layout must come first, because the width read below sets how far the holder slides.
    layOut();
    tween(_holder, slideSeconds)
        .ease(easeInOut)
        .to(Prop::X, width())
        .onComplete({this, &DefaultAchmntPopUp::slideBack});
}

void DefaultAchmntPopUp::slideBack() {
    // The delay is the resting time, so the whole run lasts 1 + 2 + 1 = 4 seconds.
    tween(_holder, slideSeconds).delay(restSeconds).ease(easeInOut).to(Prop::X, 0).onComplete({this, &Object::dispose});
}

}  // namespace trx

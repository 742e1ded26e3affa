/*
 * Puts a photo on a paper card above two buttons and plays them in behind a flash. The graphics
 * stand at the stage's centre, so the parts are placed by offsets from there. animateIn hides the
 * parts and raises the flash, develop reveals the card at its peak, and onAnimationInEnded removes
 * the flash once it has faded. Sharing uses the bitmap itself, not the texture on show.
 */
#include "game/window/PhotoShareWindow.hpp"

#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/display/ui/decor/InstantPrint.hpp"
#include "kelve/Game.hpp"
#include "kelve/utils/FrameDelayedTween.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/NineSliceImage.hpp"
#include "platform/display/Stage.hpp"

namespace trx {

namespace {
constexpr double buttonMargin = 30;
}  // namespace

PhotoShareWindow::PhotoShareWindow(std::shared_ptr<const Bitmap> photo, Value params)
    : ExternalWindow(std::move(params)), _photo(std::move(photo)) {
    // Tests the member, since the parameter has been moved from. Later code can then use the photo
    // unchecked.
    if (!_photo) throw ArgumentError("[PhotoShareWindow] there is no photo");
    animationIn = ExternalWindowAnimations::CUSTOM;
    animationOut = ExternalWindowAnimations::OUT_FADE_AND_ROTATE_3D;
    setCloseOnBackKeyPress(true);
    setBarrier_alpha(0.85);
}

void PhotoShareWindow::initialize() {
    setCloseOnBarrierClick(false);
    buildCard();
    buildButtons();
    // Added last, so that it covers the card and the buttons.
    _flash = graphics->addChild(make<Quad>(stage()->stageWidth(), stage()->stageHeight()));
    _flash->alignPivot();
    graphics->setPosition(half(stage()->stageWidth()), half(stage()->stageHeight()));
}

void PhotoShareWindow::buildCard() {
    // With the stage's pixels per point as its scale, the texture measures in points: at 2 pixels
    // per point, a photo 1920 pixels wide is 960 points, and is shown 288 wide.
    const Ref<Texture> texture =
        Texture::fromBitmap(*_photo, {.scale = stage()->pixelsPerPoint(), .name = "the photo"});
    const Point shown = Point{texture->width(), texture->height()} * photoWindowScale;
    _photoHolder = graphics->addChild(make<Sprite>());

    _paper = _photoHolder->addChild(InstantPrint::paper(shown));

    // Two points larger than the photo, so one shows on each side; the shift makes that 1.25 at
    // the top and left, and 0.75 at the bottom and right.
    const auto edge =
        _photoHolder->addChild(make<Quad>(shown.x + photoBorderSizeInPx, shown.y + photoBorderSizeInPx, 0x000000));
    edge->alignPivot();
    edge->setPosition(photoBorderOffsetTopLeft, photoBorderOffsetTopLeft);

    // Starts at full size; develop shrinks it to the size for which the paper and the edge are
    // made.
    _photoImage = _photoHolder->addChild(make<Image>(texture));
    _photoImage->alignPivot();
}

void PhotoShareWindow::buildButtons() {
    _btnHolder = graphics->addChild(make<Sprite3D>());
    const auto share = _btnHolder->addChild(
        ButtonFactory::withCaption(ButtonFactory::MEDIUM, Game::text("BTN_SHARE"), {}, ButtonFactory::Press::Stays));
    share->setReleaseCallback({this, [this] { _sharing.sharePhoto(_photo); }});
    const auto cancel = _btnHolder->addChild(
        ButtonFactory::withCaption(ButtonFactory::MEDIUM, Game::text("BTN_CANCEL"), {}, ButtonFactory::Press::Stays));
    cancel->setReleaseCallback({this, &PhotoShareWindow::requestClose});
    share->name = "share";
    cancel->name = "cancel";
    share->setX(-share->width() - buttonMargin);
    cancel->setX(buttonMargin);
    _btnHolder->setPivotY(half(share->height()));
    // On a stage 640 high with buttons 60 high, the pivot comes to 320 - 30 - 30 = 260, so the
    // buttons end at 290, which is 30 above the stage's edge.
    _btnHolder->setY(half(stage()->stageHeight()) - _btnHolder->pivotY() - buttonMargin);
}

void PhotoShareWindow::animateIn() {
    for (DisplayObject* hidden : std::initializer_list<DisplayObject*>{barrier, _photoHolder, _flash, _btnHolder})
        hidden->setAlpha(0);
    _paper->setScale(0.7);
    // A quarter turn stands the buttons edge-on, from where develop tips them flat.
    _btnHolder->setRotationX(pi / 2);

    frameDelayedTween(barrier, 0.4).to(Prop::Alpha, barrier_alpha());
    frameDelayedTween(_flash, 0.15).to(Prop::Alpha, 1).onComplete({this, &PhotoShareWindow::develop});
}

void PhotoShareWindow::develop() {
    // The card can appear at once, because the flash is at full strength over it.
    _photoHolder->setAlpha(1);
    tween(_flash, 0.6).to(Prop::Alpha, 0).onComplete({this, &PhotoShareWindow::onAnimationInEnded});
    const auto smooth = [this] {
        // Swapped only when the shrinking is over, as the reduced texture is made for the final
        // scale.
        _photoImage->setTexture(InstantPrint::reduced(_photoImage->texture(), photoWindowScale));
    };
    tween(_photoImage, 0.4)
        .ease(easeIn)
        .to(Prop::Scale, photoWindowScale)
        .to(Prop::Rotation, endRotation)
        .onComplete({this, smooth});
    tween(_photoHolder, 0.4).to(Prop::Y, photoHolderOffsetY * stage()->stageHeight());
    // The paper and the buttons wait until the photo has landed, and end at 0.8 seconds, after the
    // flash has gone at 0.6.
    tween(_paper, 0.4).delay(0.4).ease(easeOutBack).to(Prop::Scale, 1).to(Prop::Rotation, endRotation);
    tween(_btnHolder, 0.4).delay(0.4).ease(easeOutBack).to(Prop::Alpha, 1).to(Prop::RotationX, 0);
}

void PhotoShareWindow::onAnimationInEnded() {
    _flash->dispose();  // it must not count in the content's size when the window turns away
    ExternalWindow::onAnimationInEnded();
}

}  // namespace trx

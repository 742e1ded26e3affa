/*
 * Plays a photo's entrance in two steps and reports its end. animateIn() needs the children that
 * construct() makes; it hides all but the photo and starts the first tween, whose end calls
 * popOutPrint(), whose card tween in turn calls onAnimationInEnded(). The button is added first,
 * then the card, then the photo, so each lies over the one before.
 */
#include "game/display/ui/decor/AnimatedPhotoShare.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/currency/CurrencyButton.hpp"
#include "game/display/ui/decor/InstantPrint.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/NineSliceImage.hpp"
#include "platform/display/Tween.hpp"

namespace trx {

namespace {
constexpr double stepSeconds = 0.4;
/// Where the button's top ends up, as a share of the print's height.
constexpr double buttonDrop = 0.7;
constexpr double recordLabelY = 74;
}  // namespace

AnimatedPhotoShare::AnimatedPhotoShare(Ref<Texture> photo, int rewardFromShare)
    : shareBtn(make<CurrencyButton>(CurrencyLine::COINS, true, 18, "btn_stredni_bg2")),
      _picture(std::move(photo)),
      _reward(rewardFromShare) {}

void AnimatedPhotoShare::construct() {
    Sprite::construct();
    addShareButton();

    _photo = make<Image>(_picture);
    const Point size{_photo->width(), _photo->height()};
    _photo->setPivot(half(size.x), half(size.y));

    _card = addChild(InstantPrint::paper(size));
    addChild(_photo);
}

void AnimatedPhotoShare::addShareButton() {
    shareBtn->_setText("+" + std::to_string(_reward));
    shareBtn->buttonID = SHARE_PHOTO;
    shareBtn->releaseEventDispatchEnabled = true;
    // Without a reward there is no amount to show, so only the share icon is left.
    shareBtn->_showShareIcon(true, _reward == 0);
    addChild(shareBtn)->setX(half(-shareBtn->width()));
}

double AnimatedPhotoShare::shareButtonY(double scale) const {
    return scale * _card->localBounds().height * buttonDrop;
}

Rectangle AnimatedPhotoShare::extentAt(double scale) const {
    // Works from the given scale and not from the card's present one, so the result holds before
    // and during the animation too.
    const Matrix toScale = Matrix::scaling(scale, scale) * Matrix::translation(-_card->pivotX(), -_card->pivotY());
    // The whole button takes touches, also where its background is hidden.
    Rectangle button = shareBtn->localBounds();
    button.x += shareBtn->x();
    button.y += shareButtonY(scale);
    return _card->boundsUnder(toScale).united(button);
}

void AnimatedPhotoShare::animateIn(Callback<> endCallback, double endScale) {
    _endCallback = std::move(endCallback);

    // One point wide at the end scale, and a quarter of a point up and to the left.
    const Point edge = Point{_photo->width(), _photo->height()} + Point{2, 2} / endScale;
    // Takes away the outline of an earlier run, since its size depends on that run's end scale.
    _outline.disposeAndReset();
    _outline = addChildAt(make<Quad>(edge.x, edge.y, 0x000000), getChildIndex(_photo));
    // At endScale 0.5 the outline is 2 / 0.5 = 4 points larger than the photo, which is drawn as
    // 2, one on each side. The extra 0.5 in the pivot is drawn as a shift of 0.25.
    _outline->setPivot(half(edge.x) + 0.25 / endScale, half(edge.y) + 0.25 / endScale);
    _outline->setScale(endScale);

    _card->setTextureScale(1 / endScale);
    _card->setScale(endScale / 2);
    _photo->setAlpha(0);
    _outline->setVisible(false);
    _card->setVisible(false);
    shareBtn->setVisible(false);

    tween(_photo, stepSeconds)
        .ease(easeIn)
        .to(Prop::Alpha, 1)
        .to(Prop::Scale, endScale)
        .onComplete({this, [this, endScale] { popOutPrint(endScale); }});
}

void AnimatedPhotoShare::popOutPrint(double scale) {
    // Waits until the photo has reached its final scale; while it is larger it needs more pixels
    // than the reduced copy has. The copy has the same size in points, so the photo's scale and
    // pivot still fit.
    _photo->setTexture(InstantPrint::reduced(_picture, scale));

    _outline->setVisible(true);
    _card->setVisible(true);
    shareBtn->setVisible(true);
    // Both tweens last equally long, and the card's alone reports the end.
    tween(shareBtn, stepSeconds).ease(easeOutBack).to(Prop::Y, shareButtonY(scale));
    tween(_card, stepSeconds)
        .ease(easeOutBack)
        .to(Prop::Scale, scale)
        .onComplete({this, &AnimatedPhotoShare::onAnimationInEnded});
}

void AnimatedPhotoShare::onAnimationInEnded() {
    if (_reward > 0) {
        const auto label = addChild(GFont::_getFontStyleHugeGoldCustomFilter(20, GFont::COLOR_BLACK));
        label->_setText("New Record");
        label->setPosition(half(-label->width()), recordLabelY);
    }
    // Empties the member before the call, so a callback that starts the animation again does not
    // have its new end callback wiped.
    std::exchange(_endCallback, {})();
}

}  // namespace trx

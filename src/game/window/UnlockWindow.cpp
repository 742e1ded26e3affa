/*
 * Builds a sign over turning rays, with a picture, a two-line caption and close and share buttons,
 * then centres the lot. Nearly every position in initialize() derives from the sign's bounds, so
 * the sign is placed before the picture, the caption and the share button. takeUnlockPicture()
 * draws the finished window a second time, into a texture, and needs initialize() to have run
 * because it uses the share button made there.
 */
#include "game/window/UnlockWindow.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/display/ui/decor/SignRotation.hpp"
#include "kelve/Game.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Stage.hpp"

namespace trx {

namespace {
/// Where the picture's middle and the caption's top stand on the sign, as shares of its height.
constexpr double signMiddleY = 0.45;
constexpr double captionTop = 0.668;
/// The second line of the caption reaches this far up into the first.
constexpr double lineOverlap = 10;
}  // namespace

UnlockWindow::UnlockWindow(Ref<DisplayObject> unlockedObject, std::string windowTitle)
    : unlockedObject(std::move(unlockedObject)), windowTitle(std::move(windowTitle)) {
    setCloseOnBackKeyPress(true);
    animationIn = ExternalWindowAnimations::IN_ROTATE_AROUND_Y_3D;
}

void UnlockWindow::initialize() {
    glowImage = graphics->addChild(make<SignRotation>(false, 2));
    glowImage->setPosition(180, 175);
    glowImage->setTouchable(false);

    bkgImage = graphics->addChild(imageOf("sing_red"));
    // Half the difference in size, counted from the origin of the graphics: rays 400 wide and a
    // sign 300 wide give x = 50.
    bkgImage->setPosition(half(glowImage->width() - bkgImage->width()), half(glowImage->height() - bkgImage->height()));
    const Rectangle sign = bkgImage->bounds();
    // Measured from the sign's own top left corner, so addPicture() adds the sign's position to
    // it. A sign 300 high gives y = 135. It must be set before that call.
    signMiddle = {static_cast<double>(half(sign.width)), sign.height * signMiddleY};
    addPicture(sign);
    addCaption(sign);

    const auto closeBtn = graphics->addChild(
        ButtonFactory::withIcon(ButtonFactory::SMALLEST, "btn_ico_cancel", {}, ButtonFactory::Press::Stays));
    closeBtn->name = "close";
    closeBtn->setReleaseCallback({this, &UnlockWindow::requestClose});
    shareBtn = graphics->addChild(ButtonFactory::create("btn_share", nullptr, {}, ButtonFactory::Press::Stays));
    shareBtn->name = "share";
    // Bound to a virtual member whose body here is empty, so a press does something only where a
    // subclass overrides it.
    shareBtn->setReleaseCallback({this, &UnlockWindow::onShareClicked});
    shareBtn->setPosition(sign.x + half(sign.width - shareBtn->width()), sign.bottom() + 10);
    centerGraphics();
}

void UnlockWindow::addPicture(const Rectangle& sign) {
    const double width = unlockedObject->width();
    // With the pivot in the middle, the position set below is that of the picture's centre,
    // whatever the scale.
    unlockedObject->setPivot(half(width), half(unlockedObject->height()));
    // Wide pictures only shrink: one 400 wide on a sign 300 wide gets a scale of 0.75, and a
    // narrower one keeps its size.
    if (width > sign.width) unlockedObject->setScale(sign.width / width);
    unlockedObject->setPosition(Point{sign.x, sign.y} + signMiddle);
    graphics->addChild(unlockedObject);
}

void UnlockWindow::addCaption(const Rectangle& sign) {
    double y = sign.y + sign.height * captionTop;
    // Captures `y` by reference and moves it on, so the order of the calls is the order of the
    // lines. A line at 200 that is 40 high puts the next one at 230.
    const auto addLine = [&](Ref<MTextField> line, const std::string& text) {
        line->_setWidth(sign.width);
        line->_alignC();
        line->_setText(text);
        line->setPosition(sign.x, y);
        y = graphics->addChild(line)->y() + line->height() - lineOverlap;
        return line;
    };
    descriptionTF = addLine(GFont::_getFontStyleSmallestWhite(), Game::text("NEW") + " " + windowTitle);
    unlockedTF = addLine(GFont::_getFontStyleMediumWhite(), Game::text("UNLOCKED_UC"));
}

std::shared_ptr<Bitmap> UnlockWindow::takeUnlockPicture(double scale) {
    const Stage& theStage = Stage::getInstance();
    const auto garage = imageOf("garage_bg");
    garage->alignPivot();
    garage->setPosition(theStage.area().center());

    const Ref<RenderTexture> picture = RenderTexture::ofStage();
    // An opaque fill, which shows wherever the garage picture does not reach.
    picture->clear(theStage.color(), 1);
    picture->draw(*garage, Matrix::scaling(scale, scale));
    shareBtn->setVisible(false);
    picture->draw(*this, Matrix::scaling(scale, scale));
    shareBtn->setVisible(true);
    return unlockPicture = std::make_shared<Bitmap>(picture->toBitmap());
}

}  // namespace trx

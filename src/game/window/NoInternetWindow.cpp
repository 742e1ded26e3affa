/*
 * Stacks a heading, an icon, a paragraph and an OK button in one column of fixed width, and fits
 * the background to its height. The button closes the window through requestClose.
 */
#include "game/window/NoInternetWindow.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/localisation/LocaleConstants.hpp"
#include "kelve/Game.hpp"

namespace trx {

NoInternetWindow::NoInternetWindow() {
    animationIn = ExternalWindowAnimations::IN_SLIDE_AND_FADE;
    setCloseOnBackKeyPress(true);
}

void NoInternetWindow::initialize() {
    const auto paragraph = [](Ref<MTextField> field, std::string_view key) {
        // Leaves 310 of the 350 points for the text. The width is set before the text, and the
        // height read later for stacking depends on both.
        field->_setWidth(WINDOW_WIDTH - 2 * WINDOW_MARGIN);
        field->_alignC();
        field->_setText(Game::text(key));
        return field;
    };
    const auto okButton = ButtonFactory::withCaption(ButtonFactory::MEDIUM, Game::text(LocaleConstants::OK_UC), {},
                                                     ButtonFactory::Press::Stays);
    okButton->setReleaseCallback({this, &NoInternetWindow::requestClose});

    const Ref<DisplayObject> column[] = {
        paragraph(GFont::_getFontStyleHugeGold(), LocaleConstants::OFFLINE_UC),
        imageOf("ico_offline"),
        paragraph(GFont::_getFontStyleMediumWhite(), LocaleConstants::NO_INTERNET),
        okButton,
    };
    // An icon 64 high at y = 20 puts the next item at 104. The gap added after the button serves
    // as the bottom margin.
    int y = WINDOW_MARGIN;
    for (const auto& item : column) {
        graphics->addChild(item)->setPosition(half(WINDOW_WIDTH - item->width()), y);
        y += toInt32(item->height()) + SPACING_Y;
    }
    updateBackground(WINDOW_WIDTH, y);
    ABasicExternalWindow::initialize();
    centerGraphics();
}

}  // namespace trx

#include "game/window/MessageWindow.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/Scale9Aliases.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/display/NineSliceImage.hpp"

namespace trx {

namespace {
constexpr double textWidth = 300;
/// The frame's rim and its corner screws keep within this margin, so the text's corners stay clear of both.
constexpr double margin = 10;
constexpr double spacing = 10;
}  // namespace

MessageWindow::MessageWindow(Value params) : ExternalWindow(std::move(params)) {
    animationIn = animationOut = ExternalWindowAnimations::NONE;
    setCloseOnBarrierClick(false);
}

void MessageWindow::showMessage(TextAlign align, Ref<DisplayObject> below) {
    const auto panel = graphics->addChild(AAssets::getScale9Image(Scale9Aliases::SCREWED));

    const auto text = graphics->addChild(GFont::_getFontStyleMediumWhite());
    text->_setWidth(textWidth);
    text->_setAlign(align);
    text->_setText(_params["text"].text());
    text->setPosition(margin, margin);
    double bottom = text->bounds().bottom();

    if (below) {
        graphics->addChild(below);
        below->setPosition(margin + half(textWidth - below->width()), bottom + spacing);
        bottom = below->bounds().bottom();
    }
    panel->setSize(textWidth + 2 * margin, std::ceil(bottom) + margin);
    centerGraphics();
}

}  // namespace trx

#include "game/window/MessageWindow.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/Scale9Aliases.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/display/NineSliceImage.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ui/Scroller.hpp"

#include <algorithm>
#include <cmath>

namespace trx {

namespace {
/// The frame's rim and its corner screws keep within this margin, so the text's corners stay clear of both.
constexpr double margin = 10;
constexpr double spacing = 10;
/// The least room between the panel and the stage's edge.
constexpr double clearance = 10;
/// How much wider the text is laid each time it is still too tall.
constexpr double widening = 50;
/// Beside a text that scrolls, for the scroll bar.
constexpr double scrollBarRoom = 10;
}  // namespace

MessageWindow::MessageWindow(Value params) : ExternalWindow(std::move(params)) {
    animationIn = animationOut = ExternalWindowAnimations::NONE;
    setCloseOnBarrierClick(false);
}

MessageWindow::MessageWindow(Text text) : MessageWindow(Value()) {
    _text = std::move(text);
}

void MessageWindow::showMessage(TextAlign align, Ref<DisplayObject> below) {
    const auto panel = graphics->addChild(AAssets::getScale9Image(Scale9Aliases::SCREWED));

    const Stage& stage = Stage::getInstance();
    const double widest = std::max(textWidth, stage.stageWidth() - 2 * (clearance + margin));
    const double tallest = stage.stageHeight() - 2 * (clearance + margin) - (below ? spacing + below->height() : 0);

    const auto text = GFont::_getFontStyleMediumWhite();
    text->_setAlign(align);
    double width = textWidth;
    const auto layOut = [&](double laidWidth) {
        width = laidWidth;
        text->_setWidth(width);
        text->_setText(_text ? _text(width) : _params["text"].text());
    };
    // The narrowest width that fits, of 300, 350 … points and the widest, sought by halves: each try lays it out.
    const auto widthAt = [&](int step) { return std::min(textWidth + step * widening, widest); };
    const auto fits = [&](int step) {
        layOut(widthAt(step));
        return text->height() <= tallest;
    };
    int fitting = static_cast<int>(std::ceil((widest - textWidth) / widening));
    if (!fits(0) && fits(fitting)) {
        for (int tooNarrow = 0; fitting - tooNarrow > 1;) {
            const int step = tooNarrow + (fitting - tooNarrow) / 2;
            (fits(step) ? fitting : tooNarrow) = step;
        }
        if (width != widthAt(fitting)) fits(fitting);
    }

    double bottom = 0;
    if (text->height() <= tallest) {
        graphics->addChild(text);
        text->setPosition(margin, margin);
        bottom = text->bounds().bottom();
    } else {
        // The column shows whole lines, and its scroll bar keeps clear of them.
        text->_setText("/");
        const double oneLine = text->height();
        text->_setText("/\n/");
        const double line = text->height() - oneLine;
        layOut(width - scrollBarRoom);
        width += scrollBarRoom;
        const auto column = graphics->addChild(make<ui::Scroller>());
        column->viewPort().addChild(text);
        column->setPosition(margin, margin);
        column->setSize(width, oneLine + std::max(std::floor((tallest - oneLine) / line), 0.0) * line);
        column->setScrollBarsKeptInView(true);  // a hint that there is more, for as long as it shows
        bottom = margin + column->size().y;
    }

    if (below) {
        graphics->addChild(below);
        below->setPosition(margin + half(width - below->width()), bottom + spacing);
        bottom = below->bounds().bottom();
    }
    panel->setSize(width + 2 * margin, std::ceil(bottom) + margin);
    centerGraphics();
}

}  // namespace trx

#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/window/ExternalWindow.hpp"
#include "pilot/TourStops.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/NineSliceImage.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace trx {
namespace {

/// Pixel snapping may move a part by a fraction of a point.
constexpr double slack = 0.5;

/// What a window shows at rest, in the stage's space, clipped as it is drawn.
struct Layout {
    struct Part {
        std::string what;
        Rectangle box;
    };
    std::vector<const NineSliceImage*> frames;  // those that declare their free area, in the order drawn
    std::vector<Rectangle> signs;
    std::vector<Part> parts;
    std::vector<Part> closeButtons;
};

bool shows(const DisplayObject& object, std::string_view textureName) {
    if (const auto* image = dynamic_cast<const Image*>(&object)) {
        return image->visible() && image->texture() == AAssets::getTexture(textureName);
    }
    const auto* group = dynamic_cast<const Sprite*>(&object);
    return group &&
           std::ranges::any_of(group->children(), [&](const auto& child) { return shows(*child, textureName); });
}

/// Where a text's picture lies: a centred title's box may be as wide as its panel, its letters not.
Rectangle inked(const MTextField& text) {
    std::optional<Rectangle> drawn;
    for (const auto& child : text.children()) {
        const Rectangle part = child->boundsUnder(child->transform());
        drawn = drawn ? drawn->united(part) : part;
    }
    return drawn.value_or(text.localBounds());
}

void collect(DisplayObject& object, std::optional<Rectangle> clip, Layout& layout) {
    if (!object.visible() || object.alpha() < 0.01) return;
    const Matrix toStage = object.transformToRoot();
    const auto seen = [&](const Rectangle& local) {
        const Rectangle box = toStage.boundsOf(local);
        return clip ? box.intersected(*clip) : box;
    };
    if (auto* frame = dynamic_cast<NineSliceImage*>(&object)) {
        if (frame->slices().texture->frameMargins()) layout.frames.push_back(frame);
        return;
    }
    if (auto* image = dynamic_cast<Image*>(&object)) {
        if (image->texture() == AAssets::getTexture("sing_red")) layout.signs.push_back(seen(image->localBounds()));
        return;
    }
    if (auto* button = dynamic_cast<Button*>(&object)) {
        const Rectangle box = seen(button->localBounds());
        if (box.empty()) return;
        const std::string what = fmt::format("button {}", button->name.empty() ? button->buttonID : button->name);
        (shows(*button, "btn_ico_cancel") ? layout.closeButtons : layout.parts).push_back({what, box});
        return;
    }
    if (auto* text = dynamic_cast<MTextField*>(&object)) {
        const Rectangle box = seen(inked(*text));
        if (!box.empty() && !text->_getText().empty())
            layout.parts.push_back({"text \"" + text->_getText() + "\"", box});
        return;
    }
    if (auto* group = dynamic_cast<Sprite*>(&object)) {
        if (group->clipRect()) {
            const Rectangle own = toStage.boundsOf(*group->clipRect());
            clip = clip ? clip->intersected(own) : own;
        }
        for (DisplayObject* child : group->children()) collect(*child, clip, layout);
    }
}

Rectangle onStage(const NineSliceImage& frame) {
    return frame.transformToRoot().boundsOf(frame.localBounds());
}

bool touch(const Rectangle& a, const Rectangle& b) {
    return !a.inflated(slack, slack).intersected(b).empty();
}

/// Every text and button that lies on a frame keeps to the room the frame's picture leaves free (the topmost frame
/// under it is its panel), and every close button touches a panel or a sign, where the window has either.
std::vector<std::string> faults(ExternalWindow& window) {
    Layout layout;
    collect(window, {}, layout);
    std::vector<std::string> found;
    for (const auto& [what, box] : layout.parts) {
        const auto panel = std::ranges::find_if(layout.frames.rbegin(), layout.frames.rend(),
                                                [&](auto* frame) { return touch(box, onStage(*frame)); });
        if (panel == layout.frames.rend()) continue;
        // What crosses the panel's edge, as a tab does, hangs on the frame rather than lying on it.
        const Rectangle outer = onStage(**panel).inflated(slack, slack);
        if (box.x < outer.x || box.y < outer.y || box.right() > outer.right() || box.bottom() > outer.bottom())
            continue;
        const Rectangle within = (*panel)->transformToRoot().inverted().boundsOf(box).inflated(-slack, -slack);
        if (!(*panel)->keepsFree(within)) {
            found.push_back(fmt::format("{} at ({:.1f}, {:.1f}) to ({:.1f}, {:.1f}) on a panel {:.0f} by {:.0f}", what,
                                        within.x, within.y, within.right(), within.bottom(), (*panel)->width(),
                                        (*panel)->height()));
        }
    }
    if (layout.frames.empty() && layout.signs.empty()) return found;  // as the buy windows over a price button
    for (const auto& [what, box] : layout.closeButtons) {
        const bool onPanel =
            std::ranges::any_of(layout.frames, [&](auto* frame) { return touch(box, onStage(*frame)); });
        const bool onSign = std::ranges::any_of(layout.signs, [&](const Rectangle& sign) { return touch(box, sign); });
        if (!onPanel && !onSign) found.push_back(what + " touches neither a panel nor a sign");
    }
    return found;
}

struct FrameCase {
    TourStop stop;
    std::string language;
    PixelSize window;
};

void PrintTo(const FrameCase& frameCase, std::ostream* out) {
    *out << frameCase.stop.name << " " << frameCase.language;
}

/// Each stop that opens something, in English and German at the two sizes whose stages are narrowest, and in each of
/// the game's other languages at one of them.
std::vector<FrameCase> frameCases() {
    std::vector<FrameCase> cases;
    for (const TourStop& stop : tourStops()) {
        // What acts at the launch readies the splash or the load bar; a window there is one that the script awaits.
        const bool opens =
            stop.script.find("window") != std::string::npos || (stop.act && stop.from != TourStop::Launch);
        if (!opens) continue;
        for (const char* language : {"en-US", "de-DE"}) {
            for (const PixelSize window : {PixelSize{1280, 720}, PixelSize{1024, 768}})
                cases.push_back({stop, language, window});
        }
        for (const char* language : {"es-ES", "fr-FR", "pt-BR", "cs-CZ"})
            cases.push_back({stop, language, {1280, 720}});
    }
    return cases;
}

/// The unlock window's glow is centred at (180, 175) and its sign in the glow's box, so its close button at (0, 0)
/// stands at the glow box's corner. It could touch the sign only with a sign of at least 280 by 270, which would hide
/// the glow, and the track's record sign, which shares the picture, is laid out for one of 200 by 200. These two keep
/// that one fault, and fail when it changes.
const std::vector<std::string> knownFaults{"button close touches neither a panel nor a sign"};
bool stillOpen(const TourStop& stop) {
    return stop.name == "vehicle-unlocked" || stop.name == "driver-unlocked";
}

class WindowFrames : public testing::TestWithParam<FrameCase> {};

TEST_P(WindowFrames, KeepTheirTextsAndButtonsClearOfTheFrameAndTheirCloseButtonOnIt) {
    const FrameCase& frameCase = GetParam();
    std::vector<std::string> found;
    frameCase.stop.visit({.launch = {.window = frameCase.window}}, frameCase.language, [&](Harness& game) {
        if (ExternalWindow* window = game.window()) found = faults(*window);
    });
    EXPECT_EQ(found, stillOpen(frameCase.stop) ? knownFaults : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, WindowFrames, testing::ValuesIn(frameCases()), [](const auto& test) {
    std::string name = fmt::format("{}_{}_{}", test.param.stop.name, test.param.language, test.param.window.width);
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

}  // namespace
}  // namespace trx

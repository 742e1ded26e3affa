/*
 * Measures two windows that open over a run by asking live display objects for bounds and
 * textures, not by comparing pictures. Both tests start a run, open a window, wait for its name
 * and then 40 more, and only then read. One helper goes from a piece of content to the panel
 * beside it, the other goes down from a button in search of a texture.
 */
#include "game/gameData/UserData.hpp"
#include "game/window/run/PayToContinueWindow.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/display/button/Button.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/NineSliceImage.hpp"
#include "play/run/RunFixture.hpp"

#include <tuple>

namespace trx {
namespace {

using RunWindows = RunFixture;

/// The panel that a window's content stands on.
const NineSliceImage& backgroundBeside(const DisplayObject& content) {
    // The content must be a direct child of the container that holds the panel; the first
    // nine-slice image in child order wins.
    for (DisplayObject* child : content.parent()->children()) {
        if (const auto* background = dynamic_cast<const NineSliceImage*>(child)) return *background;
    }
    throw std::logic_error("a window without a background");
}

// An image answers for its own texture, compared by pointer and not by pixels; a sprite answers
// through its children at any depth.
bool shows(const DisplayObject& object, const Texture* texture) {
    if (const auto* image = dynamic_cast<const Image*>(&object)) return image->texture() == texture;
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    return sprite &&
           std::ranges::any_of(sprite->children(), [&](DisplayObject* child) { return shows(*child, texture); });
}

TEST_F(RunWindows, ThePauseWindowSetsItsButtons15ApartAndGivesTheCloseButtonAColumn) {
    startGame(1);
    game.press("WND_OPTIONS");
    game.untilWindow("OptionsWindow");
    game.wait(40);
    const DisplayObject& giveUp = *game.findButton("_game_over_window");
    const DisplayObject& panel = backgroundBeside(giveUp);
    const auto boundsOnPanel = [&](const DisplayObject& object) { return object.boundsIn(*panel.parent()); };
    const Rectangle background = boundsOnPanel(panel);
    const auto onPanel = [&](const DisplayObject& object) {
        Rectangle bounds = boundsOnPanel(object);
        bounds.x -= background.x;
        bounds.y -= background.y;
        return bounds;
    };
    const Rectangle surrender = onPanel(giveUp);
    const Rectangle sound = onPanel(*game.findButton("soundBtn"));
    const Rectangle close = onPanel(*game.findButton("close_WND"));

    // what; is; should be
    const std::tuple<const char*, double, double> cases[] = {
        {"surrender x", surrender.x, 15},
        {"surrender y", surrender.y, 15},
        {"sound x", sound.x, surrender.right() + 15},
        {"sound y", sound.y, 15},
        {"width", background.width, sound.right() - surrender.x + 30 + close.width},
        {"height", background.height, sound.height + 30},
        {"close x", close.x, background.width - close.width + 5},
        {"close y", close.y, -5},
    };
    // With buttons 100 wide and a close button 40 wide, sound runs from 130 to 230, the panel is
    // 230 - 15 + 30 + 40 = 285 wide, and the close button at 250 sticks out by 5.
    for (const auto& [what, is, shouldBe] : cases) EXPECT_EQ(is, shouldBe) << what;
}

TEST_F(RunWindows, TheContinueButtonStandsOnThePlainPlateFreeOrPaid) {
    startGame(10);
    for (const int continuesUsed : {0, 5}) {
        SCOPED_TRACE(continuesUsed);
        UserData::current().setPayToContinueUsed(continuesUsed);
        run().openExternalWindow(make<PayToContinueWindow>("pd", true, 95000));
        game.untilWindow("PayToContinueWindow");
        game.wait(40);
        const Button& button = *game.findButton("continueBtn");
        EXPECT_TRUE(shows(button, AAssets::getTexture("btn_stredni_bg1")));
        // Without the wait for no window, the second pass could take the closing window for its
        // own.
        run().closeExternalWindow();
        game.untilWindow("");
    }
}

}  // namespace
}  // namespace trx

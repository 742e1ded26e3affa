/*
 * Checks the layout of the free shop and of the Facebook login window while the demo services
 * stand in for the real ones. Both tests open a window, find its parts in the display tree and
 * pass a list of measures to one helper. Positions are read against the content, which is taken to
 * be the parent of the first nine-slice image found. The login test also goes through a login and
 * a logout, because the window lays its buttons out anew for each state.
 */
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/mobile/facebook/social/SocialFacebookLoginWindow.hpp"
#include "game/mobile/shop/ShopUtils.hpp"
#include "game/mobile/shop/buttons/RewardedInstallButton.hpp"
#include "harness/DisplayTree.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/screen/Screen.hpp"
#include "platform/display/NineSliceImage.hpp"
#include "platform/services/demo/DemoCard.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace trx {
namespace {

struct Measure {
    const char* what;
    double was;
    double wanted;
};

/// Text is measured in pixels of the screen, so a point of slack.
void expectAll(std::initializer_list<Measure> measures) {
    // EXPECT_NEAR does not stop the loop, so one call reports all the measures that are off, each
    // under its label.
    for (const Measure& measure : measures) EXPECT_NEAR(measure.was, measure.wanted, 1) << measure.what;
}

class ServiceWindowsLayout : public GameFixture {
protected:
    ServiceWindowsLayout() : GameFixture({.launch = {.services = ServiceMode::Demo}}) {}

    void SetUp() override {
        game.boot();
        game.wait(30);
    }

    // The outer panel has to be the first nine-slice image in the tree: contentOf and inContent
    // both build on it. at(0) throws if the window has none.
    static NineSliceImage& panelOf(ExternalWindow& window) { return *findAll<NineSliceImage>(window).at(0); }
    /// The window's content, which holds its panel.
    static Sprite& contentOf(ExternalWindow& window) { return *panelOf(window).parent(); }
    // Goes by way of the stage, so it also works for a part nested several levels below the
    // content, whose own x() and y() would be relative to its nearest parent.
    static Point inContent(ExternalWindow& window, DisplayObject& object) {
        return contentOf(window).globalToLocal(object.localToGlobal({0, 0}));
    }
};

TEST_F(ServiceWindowsLayout, TheShopShowsTwoRowsOfFourUnderItsTab) {
    game.screen()->openExternalWindow(ShopUtils::requestFreeShopWindow("Test"));
    game.untilWindow("ShopViewWindow");
    ExternalWindow& window = *game.window();
    const std::vector<RewardedInstallButton*> tiles = findAll<RewardedInstallButton>(window);
    // An assertion and not an expectation, because tiles up to index 4 are read below.
    ASSERT_EQ(tiles.size(), 8U);
    Button* tab = game.findButton("shop_free0");
    ASSERT_NE(tab, nullptr);
    const NineSliceImage& panel = panelOf(window);
    const std::vector<MTextField*> lines = findAll<MTextField>(*tiles[0]);  // ..., title, amount
    // Guards the lookups from the end of the list: with fewer than two texts, lines.size() - 2
    // would wrap round to a huge index.
    ASSERT_GE(lines.size(), 2U);

    // Tiles 0 to 3 form the first row and tile 4 begins the second. The fourth starts 390 after
    // the first, which is three columns of 130, and the second row lies 162 below the first.
    expectAll({
        {"panel width", panel.width(), 540},
        {"panel height", panel.height(), 420},
        {"tab x", tab->x(), 20},
        {"tab y", tab->y(), -10},
        {"first tile x", inContent(window, *tiles[0]).x, 12},
        {"first tile y", inContent(window, *tiles[0]).y, 90},
        {"fourth tile x", inContent(window, *tiles[3]).x, 12 + 390},
        {"fifth tile x", inContent(window, *tiles[4]).x, 12},
        {"fifth tile y", inContent(window, *tiles[4]).y, 90 + 162},
        {"pressed tab keeps its size", tab->scaleWhenDown(), 1},
        {"amount x", lines.back()->x(), 50},
        {"amount y", lines.back()->y(), 6},
        {"title y", lines[lines.size() - 2]->y(), 100},
    });
}

TEST_F(ServiceWindowsLayout, TheLoginWindowFitsItsGridBetweenItsMargins) {
    game.screen()->openExternalWindow(make<SocialFacebookLoginWindow>(false));
    game.untilWindow("SocialFacebookLoginWindow");
    ExternalWindow& window = *game.window();
    const MTextField& message = *findAll<MTextField>(contentOf(window)).at(0);
    Button* action = game.findButton("action");
    ASSERT_NE(action, nullptr);
    // Taken once and used for every button of the grid later on, so the test counts on all four
    // being the same size.
    const double plateWidth = action->width(), plateHeight = action->height();
    // The two arrangements tested below exist only for a button between 130 and 300 wide: one fits
    // under the message, while two with a gap of 40 are wider than it. Outside that range the
    // expected numbers would not apply.
    ASSERT_LT(plateWidth, 300);
    ASSERT_GT(2 * plateWidth + 40, 300);

    // One button, narrower than the message: centred under it, 15 from the sides of the content.
    expectAll({
        {"message x", message.x(), 15},
        {"message y", message.y(), 40},
        {"message width", message.width(), 300},
        {"button x", action->x(), 15 + std::floor((300 - plateWidth) / 2)},
        {"button y", action->y(), message.y() + message.height() + 45},
        {"panel width", panelOf(window).width(), 330},
        {"panel height", panelOf(window).height(), action->y() + plateHeight + 20},
        {"pressed button keeps its size", action->scaleWhenDown(), 1},
    });

    game.press("action");
    game.waitUntil("a demo card", [] { return DemoCard::top() != nullptr; });
    game.tap(DemoCard::top()->placeOf("Log in"));
    // The invite button is shown only while logged in, so its presence marks the end of the login,
    // and its absence the end of the logout.
    game.waitUntil("logged in", [&] { return game.findButton("invite") != nullptr; });

    // Two rows of two, wider than the message: the message widens to the row.
    const double top = message.y() + message.height() + 45, right = 15 + plateWidth + 40;
    Button* product = game.findButton("productPage");
    Button* maker = game.findButton("makerPage");
    Button* invite = game.findButton("invite");
    ASSERT_TRUE(product && maker && invite);
    expectAll({
        {"message width", message.width(), 2 * plateWidth + 40},
        {"product page x", product->x(), 15},
        {"product page y", product->y(), top},
        {"maker page x", maker->x(), right},
        {"maker page y", maker->y(), top},
        {"invite x", invite->x(), 15},
        {"invite y", invite->y(), top + plateHeight + 15},
        {"log out x", action->x(), right},
        {"log out y", action->y(), top + plateHeight + 15},
        {"panel width", panelOf(window).width(), 2 * plateWidth + 40 + 30},
        {"panel height", panelOf(window).height(), top + 2 * plateHeight + 15 + 20},
    });

    // Logged out again, the message is narrower and may take more lines than when the grid was placed under it.
    game.press("action");
    game.waitUntil("logged out", [&] { return game.findButton("invite") == nullptr; });
    EXPECT_NEAR(message.width(), 300, 1);
    EXPECT_GE(action->y(), message.y() + message.height()) << "the button stays clear of the message";
    EXPECT_NEAR(panelOf(window).width(), 330, 1);
}

}  // namespace
}  // namespace trx

/*
 * Fills the disk under a running game and checks what the player is told, what goes to stderr and
 * what is saved in the end. Each test changes the coins while a FullDisk object lives, lets frames
 * pass so that saving is tried, and reads the texts of the window on top through notices().
 * Resetting the FullDisk lets a later try succeed, which the restart then confirms from the stored
 * coins.
 */
#include "Outing.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/window/NotificationWindow.hpp"
#include "harness/support/FullDisk.hpp"
#include "kelve/Game.hpp"
#include "platform/runtime/Lifecycle.hpp"
#include "platform/storage/Stores.hpp"
#include "support/CapturedStderr.hpp"

#include <memory>

namespace trx {
namespace {

using testing::ElementsAre;

void collectTexts(DisplayObject& object, std::vector<std::string>& texts) {
    if (const auto* field = dynamic_cast<MTextField*>(&object)) texts.push_back(field->_getText());
    if (const auto* sprite = dynamic_cast<Sprite*>(&object)) {
        for (DisplayObject* child : sprite->children()) collectTexts(*child, texts);
    }
}

/// What the notices on top say, topmost first.
std::vector<std::string> notices(const Harness& game) {
    std::vector<std::string> texts;
    // The cast gives null when there is no window or one of another kind, so an empty list means
    // that no notice is on top, not that no window is open.
    if (auto* notice = dynamic_cast<NotificationWindow*>(game.window())) collectTexts(*notice, texts);
    return texts;
}

TEST(FailingSaves, AreToldToThePlayerInTheirLanguageOncePerFailureWhileTheGameKeepsTrying) {
    Harness game(outingOptions);
    game.store("__engine", "locale", "de-DE");
    game.boot();
    const std::string told = Game::text("SAVE_FAILED");
    // Guards against a fallback: were the text missing in German, the comparisons below would
    // still match it against itself.
    EXPECT_THAT(told, testing::HasSubstr("gespeichert"));

    // The second round shows that a success in between makes the next failure worth telling again.
    // Its coins are 2001 instead of 2000, so there is something new to save.
    for (int failure = 0; failure < 2; ++failure) {
        auto full = std::make_unique<FullDisk>();
        const std::string said = stderrOf([&] {
            Currency::getInstance().setCoins(2000 + failure);
            game.wait(3);
            EXPECT_THAT(notices(game), ElementsAre(told));
            game.wait(300);  // five tries more
            EXPECT_THAT(notices(game), ElementsAre(told));
            game.press(GameEvent::CLOSE_WINDOW);
            game.wait(300);
            EXPECT_THAT(notices(game), ElementsAre());
        });
        EXPECT_THAT(said, IsOneLineAbout("not saved"));
        EXPECT_TRUE(Stores::getInstance().failing());
        full.reset();
        // Five tries in 300 frames are one in 60, so 90 frames hold at least one try with room on
        // the disk.
        game.wait(90);
        EXPECT_FALSE(Stores::getInstance().failing());
        EXPECT_EQ(Stores::getInstance().flushedData("_Crc")["_cs"], Value(2000 + failure));
    }
    game.restart();
    game.boot();
    EXPECT_EQ(Currency::getInstance().coins(), 2001);
    EXPECT_THAT(notices(game), ElementsAre());
    EXPECT_EQ(game.quit(), 0);
}

TEST(FailingSaves, WaitBehindTheNoticeOfDamageFoundAtTheStartWhichIsToldOnce) {
    Harness game(outingOptions);
    game.store("_Crc", Currency::COINS, 0.5);
    EXPECT_THAT(stderrOf([&] { game.boot(); }), IsOneLineAbout("damaged_values"));
    const std::vector<std::string> damage = notices(game);
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_THAT(damage.front(), testing::HasSubstr("damaged_values"));

    auto full = std::make_unique<FullDisk>();
    stderrOf([&] {
        Currency::getInstance().setCoins(2000);
        game.wait(3);
    });
    // The failed save must neither replace the first notice nor add its text to it; it shows once
    // that one is closed.
    EXPECT_THAT(notices(game), ElementsAre(damage.front()));
    game.press(GameEvent::CLOSE_WINDOW);
    game.wait(2);
    EXPECT_THAT(notices(game), ElementsAre(Game::text("SAVE_FAILED")));
    game.press(GameEvent::CLOSE_WINDOW);
    game.untilWindow("");
    full.reset();
    game.wait(90);
    EXPECT_FALSE(Stores::getInstance().failing());

    // Back at the title, and in the next game, nothing is left to tell.
    game.event(ScreenNavID::CHANGE_SCREEN, LevelEvents::toGarage());
    game.untilScreen(SinglePlayerSetupScreen::SINGLE_PLAYER_SETUP_SCREEN);
    game.event(ScreenNavID::CHANGE_SCREEN, Value::map({{"screen", ScreenNavID::SCREEN_MAIN_MENU}}));
    game.untilScreen(ScreenNavID::SCREEN_MAIN_MENU);
    EXPECT_THAT(notices(game), ElementsAre());
    game.restart();
    game.boot();
    EXPECT_THAT(notices(game), ElementsAre());
    // The 2000 saved after the disk had room has replaced the damaged 0.5, so this start finds no
    // damage to tell.
    EXPECT_EQ(Currency::getInstance().coins(), 2000);
    EXPECT_EQ(game.quit(), 0);
}

}  // namespace
}  // namespace trx

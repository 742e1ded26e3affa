#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/window/NotificationWindow.hpp"
#include "game/window/SetAsideNotice.hpp"
#include "harness/Harness.hpp"
#include "harness/support/StaleJournal.hpp"
#include "harness/support/TemporaryFolder.hpp"
#include "kelve/KelvEngine.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/events/GameEvent.hpp"
#include "platform/display/NineSliceImage.hpp"
#include "platform/display/Stage.hpp"
#include "platform/storage/SetAside.hpp"
#include "platform/text/StyledText.hpp"
#include "platform/ui/Scroller.hpp"
#include "support/CapturedStderr.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace trx {
namespace {

using Kind = SetAside::Kind;
using testing::HasSubstr;

/// Pixel snapping may move a part by a fraction of a point.
constexpr double slack = 0.5;

/// A data folder `length` characters long, as a home folder's name makes it.
std::string dataFolder(const std::string& within, std::size_t length) {
    const std::string tail = "/.local/share/trundlax";
    return within + "/" + std::string(length - within.size() - 1 - tail.size(), 'h') + tail;
}

template <class T>
void collect(DisplayObject& object, std::vector<T*>& found) {
    if (auto* wanted = dynamic_cast<T*>(&object)) found.push_back(wanted);
    if (auto* group = dynamic_cast<Sprite*>(&object)) {
        for (DisplayObject* child : group->children()) collect(*child, found);
    }
}

template <class T>
std::vector<T*> all(DisplayObject& window) {
    std::vector<T*> found;
    collect(window, found);
    return found;
}

bool holds(const Rectangle& outer, const Rectangle& inner) {
    const Rectangle room = outer.inflated(slack, slack);
    return inner.x >= room.x && inner.y >= room.y && inner.right() <= room.right() && inner.bottom() <= room.bottom();
}

std::string shown(const Rectangle& box) {
    return fmt::format("({:.1f}, {:.1f}) to ({:.1f}, {:.1f})", box.x, box.y, box.right(), box.bottom());
}

/// The notice on top, which must lie on the stage whole, its text on its panel, whole or in a column that scrolls,
/// and its OK button on the panel too; gives what it says.
std::string expectTheNoticeOnTheStage(Harness& game) {
    game.untilWindow("NotificationWindow");
    ExternalWindow& notice = *game.window();
    const Stage& stage = Stage::getInstance();
    const auto onStage = [&](const DisplayObject& part) { return part.boundsIn(stage); };
    const auto panels = all<NineSliceImage>(notice);
    const auto texts = all<MTextField>(notice);
    if (panels.size() != 1 || texts.size() != 1) {
        ADD_FAILURE() << panels.size() << " panels and " << texts.size() << " texts";
        return {};
    }
    const Rectangle panel = onStage(*panels.front());
    EXPECT_TRUE(holds(stage.area(), panel))
        << "the panel at " << shown(panel) << " on a stage of " << shown(stage.area());
    const Button* ok = game.findButton(GameEvent::CLOSE_WINDOW);
    EXPECT_TRUE(ok && holds(panel, onStage(*ok))) << "the OK button at " << (ok ? shown(onStage(*ok)) : "none");

    const MTextField& text = *texts.front();
    const auto columns = all<ui::Scroller>(notice);
    const Rectangle column = columns.empty() ? onStage(text) : onStage(*columns.front());
    EXPECT_TRUE(holds(panel, column)) << "the text at " << shown(column) << " on a panel at " << shown(panel);
    if (!columns.empty()) {
        ui::Scroller& scroller = *columns.front();
        EXPECT_NEAR(scroller.maxScrollPosition().y, text.height() - scroller.size().y, 1) << "scrolls to the end";
        game.drag(column.center(), column.center() - Point{0, column.height / 2});
        game.wait(60);
        EXPECT_GT(scroller.verticalScrollPosition(), 0) << "follows a finger";
    }
    return text._getText();
}

void closeTheNotice(Harness& game) {
    game.press(GameEvent::CLOSE_WINDOW);
    game.untilWindow("");
}

struct Told {
    const char* what;
    std::vector<SetAside> kept;
};

/// What the notice may have to tell: each kind alone and all of them together, of places short, long and very long.
std::vector<Told> toldOf() {
    const std::string shortFolder = "/home/al/.local/share/trundlax";
    const std::string folder = dataFolder("/home", 200);
    const std::string veryLong = dataFolder("/home", 1000);
    const auto journalAndTables = [](const std::string& folder) {
        return std::vector<SetAside>{{Kind::StaleJournal, folder + "/progress.db-wal.stale"},
                                     {Kind::DamagedStores, folder + "/progress.db"},
                                     {Kind::DamagedValues, folder + "/progress.db"}};
    };
    return {
        {"a journal and both tables", journalAndTables(shortFolder)},
        {"a journal and both tables, far", journalAndTables(folder)},
        {"a damaged file, far", {{Kind::DamagedFile, folder + "/progress.db.damaged"}}},
        {"another program's file, far", {{Kind::ForeignFile, folder + "/progress.db.foreign"}}},
        {"damaged stores, very far", {{Kind::DamagedStores, veryLong + "/progress.db"}}},
        {"damaged values, a name with no folder", {{Kind::DamagedValues, std::string(120, 'x') + "Äß.db"}}},
        {"a folder named as markup", {{Kind::DamagedFile, "/home/<b>&amp;<br>/progress.db.damaged"}}},
        {"every kind, far",
         {{Kind::DamagedFile, folder + "/progress.db.damaged"},
          {Kind::ForeignFile, folder + "/progress.db.foreign2"},
          {Kind::StaleJournal, folder + "/progress.db-wal.stale"},
          {Kind::DamagedStores, folder + "/progress.db"},
          {Kind::DamagedValues, folder + "/progress.db"}}},
    };
}

struct Sight {
    const char* language;
    PixelSize window;
};

/// Every language where the stage is widest for its height, English and German in each shape of stage: the narrowest
/// (720 by 540), a tall one (720 by 600), the widest (1000 by 480), the smallest (720 by 480), and the widest at two
/// scales.
std::vector<Sight> sights() {
    std::vector<Sight> sights;
    for (const char* language : {"en-US", "de-DE", "es-ES", "fr-FR", "pt-BR", "cs-CZ"})
        sights.push_back({language, {1280, 720}});
    for (const char* language : {"en-US", "de-DE"}) {
        for (const PixelSize window : {PixelSize{1024, 768}, PixelSize{800, 1280}, PixelSize{1920, 600},
                                       PixelSize{720, 480}, PixelSize{2560, 1440}})
            sights.push_back({language, window});
    }
    return sights;
}

TEST(SetAsideNotice, FitsTheStageWhateverItTellsInEveryLanguageAndShape) {
    for (const auto& [language, window] : sights()) {
        Harness game({.launch = {.window = window}});
        game.store("__engine", KelvEngine::LOCALE_PRESET, language);
        game.boot();
        for (const auto& [what, kept] : toldOf()) {
            SCOPED_TRACE(fmt::format("{} in {} at {}x{}", what, language, window.width, window.height));
            tellWhatWasSetAside(kept);
            const std::u32string told = StyledText::fromMarkup(expectTheNoticeOnTheStage(game), {}).characters;
            for (const auto& [kind, place] : kept) {
                // A short place is named whole, a long one by its start and its end, which names the file.
                const bool whole = place.size() < 40;
                if (!whole && place.find('/') == std::string::npos) continue;
                const std::string named = whole ? place : place.substr(place.rfind('/'));
                EXPECT_NE(told.find(StyledText::fromPlain(named, {}).characters), std::u32string::npos) << named;
            }
            closeTheNotice(game);
        }
        EXPECT_EQ(game.quit(), 0);
    }
}

/// A backup put back after a kill, beside the journal of the game that was killed, in the data folder of a home folder
/// with a long name; and a damaged value and vehicle in the backup.
TEST(SetAsideNotice, FitsTheStageForAStaleJournalAndDamagedPartsInALongFolderAndStderrNamesThemWhole) {
    for (const char* language : {"en-US", "de-DE"}) {
        for (const PixelSize window : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", language, window.width, window.height));
            const TemporaryFolder scratch;
            const HarnessOptions options{.launch = {.window = window, .dataDir = dataFolder(scratch.path(), 200)}};
            const std::string file = options.launch.dataDir + "/progress.db";
            {
                Harness game(options);
                game.boot();
                ASSERT_EQ(game.quit(), 0);
            }
            leaveStaleJournal(file);

            std::string told;
            const std::string named = stderrOf([&] {
                Harness game(options);
                game.store("__engine", KelvEngine::LOCALE_PRESET, language);
                game.store("_Crc", "_cs", 0.5);
                game.store("d_MUSTANG", "_bodies", Value::list());
                game.boot();
                told = expectTheNoticeOnTheStage(game);
                closeTheNotice(game);
                EXPECT_EQ(game.quit(), 0);
            });
            EXPECT_THAT(told, HasSubstr("/progress.db-wal.stale"));
            EXPECT_THAT(told, HasSubstr("…"));
            // The stale journal's line, the damaged value's and the damaged vehicle's.
            EXPECT_EQ(std::ranges::count(named, '\n'), 3) << named;
            EXPECT_THAT(named, HasSubstr("kept as " + file + "-wal.stale,"));
            EXPECT_THAT(named, HasSubstr("\"_cs\" of the store \"_Crc\" in " + file + " "));
            EXPECT_THAT(named, HasSubstr("\"d_MUSTANG\" in " + file + " "));
        }
    }
}

}  // namespace
}  // namespace trx

/*
 * Builds the list of the tour's stops: fixed tables first, then stops made from the game's own
 * lists of tracks and vehicles. A stop says where it sets off and adds, as needed, a script and
 * hooks, which the helpers here supply. A `prepare` hook changes the player's data on the title
 * screen, before the trip to the stop's place; an `act` hook gets the game once it is there; the
 * script plays last and so can wait for what the hooks began. Nothing in the hooks runs while the
 * list is built.
 */
#include "pilot/TourStops.hpp"

#include "game/gameData/Currency.hpp"
#include "game/gameData/DriverData.hpp"
#include "game/gameData/LevelData.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameData/UserData.hpp"
#include "game/gameData/VehicleData.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "game/level/Level.hpp"
#include "game/level/VehiclePickLevel.hpp"
#include "game/level/run/RunHud.hpp"
#include "game/level/run/RunPhoto.hpp"
#include "game/localisation/LocaleConstants.hpp"
#include "game/objects/terrain/QuarterCosineTerrain.hpp"
#include "game/objects/vehicle/Vehicle.hpp"
#include "game/objects/vehicle/VehicleRig.hpp"
#include "game/objects/vehicle/definitions/VehicleDefinitionBank.hpp"
#include "game/objects/vehicle/parts/FuelTank.hpp"
#include "game/objects/vehicle/parts/VehiclePartWithShapes.hpp"
#include "game/window/FreezeWindow.hpp"
#include "game/window/NotificationWindow.hpp"
#include "game/window/SetAsideNotice.hpp"
#include "game/window/run/GameOverWindow.hpp"
#include "game/window/run/PlayerRewardWindow.hpp"
#include "harness/DisplayTree.hpp"
#include "harness/EditorDriver.hpp"
#include "harness/Harness.hpp"
#include "harness/support/FullDisk.hpp"
#include "harness/support/StaleJournal.hpp"
#include "kelve/Game.hpp"
#include "kelve/screen/ALevelScreen.hpp"
#include "kelve/unlockables/achievement/Achievement.hpp"
#include "kelve/unlockables/achievement/AchievementManager.hpp"
#include "kelve/utils/LoadDisplay.hpp"
#include "kelve/window/GridWindow.hpp"
#include "platform/display/Stage.hpp"
#include "platform/services/demo/DemoCard.hpp"
#include "platform/storage/SetAside.hpp"

#include <memory>

namespace trx {

namespace {

using enum TourStop::Place;
using L = LevelPresets;
using V = VehiclePresets;

constexpr ServiceMode demo = ServiceMode::Demo;
constexpr ServiceMode none = ServiceMode::None;
// How far to the right of the middle card tapNextCard looks for its neighbour.
constexpr double cardWidth = 240;
// The key is never let up, so the picture is taken with it still held.
constexpr const char* driveOff = "wait 60; key right down; wait 110";

// Looks through the open window for an object of that name and taps its middle. A window has to be
// open already, so callers wait for it first. A name that is not found fails the stop.
void tapNamed(Harness& game, const std::string& name) {
    const DisplayObject* object = findNamed(*game.window(), name);
    if (!object) throw HarnessFailure("the window shows nothing named " + name);
    // The centre is in the object's own coordinates and has to be turned into a point on the stage
    // before it can be tapped.
    game.tap(object->localToGlobal(object->localBounds().center()));
}

// Makes a hook that opens a window of the given type with one of the game's texts. The text is
// looked up when the hook runs, as no game is running while the list is built. Only the pointer to
// the key is kept, so the key has to outlive the hook.
template <class Window>
auto message(const char* textKey) {
    return [textKey](Harness& game) {
        game.screen()->openExternalWindow(make<Window>(Value::map({{"text", Game::text(textKey)}})));
    };
}

// Makes a hook that hands the player a vehicle without a purchase: it lifts the price lock, then
// selects the vehicle. The ID has to be one that VehiclePresets knows; those that only the editor
// knows go through spawning. The hook holds its own copy of the ID, as it runs long after this
// call has returned.
auto withVehicle(std::string id) {
    return [id] {
        V::getVehicleProperties(id)->setPriceLocked(false);
        PlayerData::current().setCurrentVehicleID(id);
    };
}

// The same for a track. It belongs in `prepare`, which comes before the trip to the run, so that
// the run starts on this track.
auto withTrack(std::string id) {
    return [id] {
        LevelData::getCachedLevelData(id).setLocked(false);
        PlayerData::current().setCurrentLevelID(id);
    };
}

void withVideoDue() {
    UserData::current().setCollectVideoCoins(2);
}

// Puts a vehicle straight into the level of the current screen, without making it the player's. It
// works only where that level is a VehiclePickLevel, as in the garage; elsewhere the cast throws
// and the stop fails.
auto spawning(std::string id) {
    return [id](Harness& game) {
        const auto& screen = dynamic_cast<ALevelScreen&>(*game.screen());
        dynamic_cast<VehiclePickLevel&>(*screen.currentLevel()).spawnVehicle(id);
    };
}

void tapMiddleCard(Harness& game) {
    game.tap(Stage::getInstance().area().center());
}

void tapNextCard(Harness& game) {
    game.tap(Stage::getInstance().area().center() + Point{cardWidth, 0});
}

// Leaves the driver window open with that driver tapped, and the script goes on from there.
void lookAtLockedDriver(Harness& game) {
    game.event("DriverPickWindow");
    game.untilWindow("DriverPickWindow");
    tapNamed(game, DriverPresets::PUNKER);
}

/// The last of the frame rates has the longest description.
void chooseLastFrameRate(Harness& game) {
    game.event("gsWnd");
    game.press("fps");
    game.untilWindow("FPSSettingsWindow");
    tapNamed(game, ">");
}

void openLevelUp(Harness& game) {
    game.wait(60);
    game.screen()->openExternalWindow(make<PlayerRewardWindow>(3));
}

/// Opens the vehicle editor and taps what shows those texts.
auto editing(std::vector<const char*> taps) {
    return [taps](Harness& game) {
        EditorDriver editor(game);
        editor.open();
        editor.tap("Center");
        // The texts are tapped in order, each on the page that the one before it opened: "MUSTANG"
        // shows that vehicle's parts, "[Body] chassis" one of them and "edit shapes" its shapes.
        // With no texts the editor stays at its list of vehicles.
        for (const char* text : taps) editor.tap(text);
        // That button is how the page of shapes is recognised; on other pages the textures stay as
        // they are.
        if (editor.shows("Add circle")) editor.toggle("Show Textures");  // they would cover the shapes
        game.wait(30);
    };
}

auto withEngineLevels(const char* vehicleID, int levels) {
    return [=] {
        // The vehicle has to be selected first, because the next line writes to whichever vehicle
        // is current. withVehicle only makes a hook, hence the second pair of parentheses, which
        // runs it at once.
        withVehicle(vehicleID)();
        PlayerData::current().currentVehicleData().setEngineUpgrades(levels);
    };
}

// The stops where something is bought or unlocked. Rows in these tables fill TourStop by position:
// name, place, script, services, prepare, act, newPlayer, laySave. An empty pair of braces keeps
// the place of a member that is left unset, so a new member of TourStop belongs at the end.
std::vector<TourStop> purchases() {
    const std::string upgrade = "event buyUpgradeWnd upgradeID=1; until window BuyUpgradeWindow";
    // Ends in a semicolon, unlike `upgrade`, because further commands are appended to it.
    const std::string drivers = "event DriverPickWindow; until window DriverPickWindow; ";
    const std::string bonuses = drivers + "press buyBonus; until window DriverBonusPurchaseWindow; ";
    // clang-format off
    return {
        {"buy-track",           Tracks,   "press price; until window BuyLevelWindow", {}, {}, tapNextCard},
        {"buy-vehicle",         Vehicles, "press price; until window BuyVehicleWindow", {}, {}, tapNextCard},
        {"buy-upgrade",         Garage,   upgrade, {}, withEngineLevels(V::MUSTANG, 2)},
        {"buy-upgrade-dear",    Garage,   upgrade, {}, withEngineLevels(V::TRUCK_GOLD, 14)},
        {"buy-upgrade-full",    Garage,   upgrade, {}, withEngineLevels(V::MUSTANG, 6)},
        {"drivers",             Garage,   drivers + "wait 30"},
        {"drivers-locked",      Garage,   "wait 30", {}, {}, lookAtLockedDriver},
        {"buy-driver",          Garage,   "event buyDriverWnd; until window BuyDriverWindow", {}, {}, lookAtLockedDriver},
        {"driver-unlocked",     Garage,   drivers + "event driverBoughtEvt ID=wd; until window SocialUnlockWindow"},
        {"bonuses",             Garage,   bonuses + "wait 10"},
        {"buy-bonus",           Garage,   bonuses + "press _dr_accel; until window BuyBonusWindow"},
        {"bonus-info",          Garage,   drivers + "press showDrvBnsWnd; until window DriverBonusInfoWindow"},
    };
    // clang-format on
}

/// Holds the vehicle in the air with its nose up, for long enough to be told what to do about it.
void rearUp(Harness& game) {
    // Gives the run a moment before the parts are moved by hand.
    game.wait(60);
    const Vehicle& vehicle = *game.run()->vehicle();
    // Taken once, before the loop, so that all parts turn about the same point even while they are
    // being moved.
    const Point pivot = vehicle.objectPosition();
    // In radians, about 52 degrees. On the stage y grows downwards, so a negative angle lifts the
    // side that points right.
    constexpr double angle = -0.9;
    for (VehiclePartWithShapes* part : vehicle.rig()->parts()) {
        // The whole vehicle is turned as one rigid body: each part swings about the pivot and
        // turns by the same angle itself, so the parts keep their places relative to each other.
        // An arm of (100, 0) becomes about (62, -78), and the lift of 260 makes that (62, -338).
        const Point arm = part->position() - pivot;
        part->setPosition(pivot + Point{arm.x * std::cos(angle) - arm.y * std::sin(angle),
                                        arm.x * std::sin(angle) + arm.y * std::cos(angle) - 260});
        part->setRotation(part->rotation() + angle);
    }
}

/// Sets the vehicle down on the ground far along the track, where the numbers grow large.
auto landingAt(double x) {
    return [x](Harness& game) {
        game.wait(30);
        Level& run = *game.run();
        // The first move only brings the view to the place, high above it, since y grows
        // downwards. The ground there has to be laid out before its nearest vertex can be looked
        // up, so this move and the wait must come before the second move, which drops the vehicle
        // from 120 above that vertex.
        run.moveVehicle(x, -4000);
        game.wait(20);  // the camera catches up, and the ground is laid out to there
        const Point start = run.terrain()->getTerrainGenenerator().getNearestVerticle(x);  // of the hill under x
        run.moveVehicle(start.x, start.y - 120);
        game.wait(90);
    };
}

void burnMostFuel(Harness& game) {
    game.wait(60);
    FuelTank& tank = game.run()->vehicle()->fuelTank();
    // Leaves a fifth of what was in the tank: 50 becomes 10.
    tank.consumeFuel(tank.fuel() * 0.8);
}

void chargeTurbo(Harness& game) {
    game.wait(60);
    game.run()->turboMode()._addBonus(2500);
}

RunHud& hudOf(Harness& game) {
    // Takes the run's last child for the HUD. Should anything else come to lie above it, the cast
    // throws and the stop fails.
    return dynamic_cast<RunHud&>(*game.run()->children().back());
}

void announceStuntAndMilestone(Harness& game) {
    game.wait(60);
    // All three announcements are made without a frame between them, so the HUD has them to deal
    // with at once.
    hudOf(game).announceStunt({.family = StuntFamily::Flip, .name = "back flip", .count = 1, .total = 200});
    hudOf(game).announceStunt({.family = StuntFamily::Air, .name = "AIR", .count = 2, .total = 50});
    hudOf(game).announceMilestone(20000, 500);
}

void announceRecord(Harness& game) {
    game.wait(60);
    hudOf(game).announceRecord();
}

void awaitLoadBar(Harness& game) {
    // This hook serves a stop that sets off at launch, where no frame has run yet, so the game is
    // given time before its stage is searched.
    game.wait();
    // The bar is looked for by type among the children of the stage's overlay, as it is not a
    // window that untilWindow could name.
    game.waitUntil("the load bar", [] {
        return std::ranges::any_of(Stage::getInstance().overlay().children(),
                                   [](DisplayObject* child) { return dynamic_cast<LoadDisplay*>(child) != nullptr; });
    });
}

// Goes through the login of the demo services, so a stop that uses it has to ask for them. Their
// card is not one of the game's windows: it is awaited through DemoCard and tapped at the place of
// its label.
void logIn(Harness& game) {
    game.press("_FB");
    game.untilWindow("SocialFacebookLoginWindow");
    game.press("action");
    game.waitUntil("the demo login", [] { return DemoCard::top() != nullptr; });
    game.tap(DemoCard::top()->placeOf("Log in"));
}

/// Long enough, and with a driver experienced enough, for the photo to be worth coins.
void endRecordRun(Harness& game) {
    DriverData& driver = PlayerData::current().currentDriverData();
    driver.setXp(20000);
    // Counts the levels up to 99 as rewarded already, so that the experience given above leaves
    // none of them due.
    driver.setLastRewardedLevel(99);
    game.wait(60);
    // Has to come before the photo is taken below, so that the HUD stays out of it.
    hudOf(game).setVisible(false);
    // The figures agree with each other: 3250 and 1600 make 4850 coins, and 153000 beats the best
    // distance of 128400 that seasonPlayer sets by 24600. Change one and the others have to
    // follow.
    const LevelStats stats{.currencyTotalCollected = 4850,
                           .currencyBonusCollected = 1600,
                           .currencyCoinsCollected = 3250,
                           .currentDistance = 153000,
                           .newBestDistanceDiff = 24600,
                           .currentBestDistance = 153000};
    // 1530 is the distance of 153000 above, divided by 100.
    game.run()->openExternalWindow(make<GameOverWindow>(stats, takeRunPhoto(*game.run(), 1530)));
}

// The stops of someone who has just installed the game. The loop after the table marks them all as
// new players, so that visit does not hand them games and money; a row added here needs no flag of
// its own.
std::vector<TourStop> firstMinute() {
    // clang-format off
    std::vector<TourStop> stops{
        {"first-splash",    Launch,   "wait 1"},
        {"first-load-bar",  Launch,   "wait 1", {}, {}, awaitLoadBar},
        {"first-title",     Title,    "wait 135"},
        {"first-tracks",    Tracks,   ""},
        {"first-vehicles",  Tracks,   "wait 120", {}, {}, tapMiddleCard},
        {"first-garage",    Garage,   ""},
        {"first-tilt-hint", Run,      "wait 36", {}, {}, rearUp},
        {"first-low-fuel",  Run,      "wait 60", {}, {}, burnMostFuel},
        {"first-messages",  Run,      "wait 40", {}, {}, announceStuntAndMilestone},
        {"first-game-over", Run,      "wait 60; key right down; wait 200; event _game_over_window; until window GameOverWindow"},
    };
    // clang-format on
    for (TourStop& stop : stops) stop.newPlayer = true;
    return stops;
}

/// The game has none of its own.
void withAchievements() {
    for (const char* title :
         {"First Flip", "Long Haul", "Full Tank", "Moonwalker", "Collector", "Night Owl", "Stuntman"}) {
        // The title doubles as the ID, and it is by this that the unlocking below and in
        // unlockAnAchievement finds the achievement.
        Game::achievementsManager()->addAchievement(
            make<Achievement>(title, title, "A sample, made up for this picture."));
    }
    for (const char* id : {"First Flip", "Full Tank"}) Game::achievementsManager()->unlockAchievement(id);
}

// Needs withAchievements as the stop's `prepare`, which adds "Long Haul" but leaves it locked.
// Unlocked there as well, it would have nothing new to announce here.
void unlockAnAchievement(Harness&) {
    Game::achievementsManager()->unlockAchievement("Long Haul", true);
}

/// Makes the save fail while a purchase is written, as on a full disk, until the game has told the player.
void failToSave(Harness& game) {
    // Lasts until the function returns, so it covers both the purchase and the wait for the
    // window.
    const FullDisk full;
    // A negative sum spends: the 27450 coins of a seasoned player become 27350.
    Currency::getInstance().earn(Currency::COINS, -100);
    game.untilWindow("NotificationWindow");
}

/// A save, beside which lies a journal that another content of it left, in the data folder of a home folder whose name
/// makes the folder's path 200 characters long if `far`, else in `scratch` itself.
auto withStaleJournal(bool far) {
    return [far](const std::string& scratch) {
        const std::string tail = "/.local/share/trundlax";
        // The name of the home folder fills up what is missing to 200. If `scratch` has 30
        // characters, the slash 1 and the tail 22, it gets 147. `scratch` may have 177 at most, as
        // the subtraction is unsigned and would wrap round.
        const std::string folder =
            far ? scratch + "/" + std::string(200 - scratch.size() - 1 - tail.size(), 'h') + tail : scratch;
        // A first game makes a real save in that folder and quits. Only then is the journal laid
        // beside it, when the game no longer works on the save. The stop's own game starts
        // afterwards on the folder returned here.
        Harness game({.launch = {.dataDir = folder}});
        game.boot();
        if (game.quit() != EXIT_SUCCESS) throw HarnessFailure("the game that made the save did not exit cleanly");
        leaveStaleJournal(folder + "/progress.db");
        return folder;
    };
}

/// Every kind of what the notice tells at once, of a data folder whose path is 200 characters long: more than the
/// stage holds in some languages, so that the notice scrolls.
void tellOfEveryKind(Harness& game) {
    using enum SetAside::Kind;
    // 6 is the length of "/home/" and 22 that of the tail, which leaves 172 letters for the name.
    // The folder is not created here; the notice is only given the paths.
    const std::string folder = "/home/" + std::string(200 - 6 - 22, 'h') + "/.local/share/trundlax";
    tellWhatWasSetAside({{DamagedFile, folder + "/progress.db.damaged"},
                         {ForeignFile, folder + "/progress.db.foreign2"},
                         {StaleJournal, folder + "/progress.db-wal.stale"},
                         {DamagedStores, folder + "/progress.db"},
                         {DamagedValues, folder + "/progress.db"}});
    game.untilWindow("NotificationWindow");
}

// Makes a hook that opens a grid window by its event and holds the pointer over its first entry.
// The names are kept as pointers, which string literals allow. Stops follow it with a short wait,
// so that a frame is played with the pointer there.
auto hoveringIn(const char* event, const char* windowName) {
    return [=](Harness& game) {
        game.event(event);
        game.untilWindow(windowName);
        // The point lies just inside the entry's top left corner, in the entry's own coordinates,
        // and is turned into one on the stage. A window that is no GridWindow makes the cast
        // throw.
        game.hover(dynamic_cast<GridWindow&>(*game.window()).displayObjects().front()->localToGlobal({10, 10}));
    };
}

// The stops for the game's screens and windows as a player with some progress meets them, and for
// some that no button leads to.
std::vector<TourStop> screensAndWindows() {
    // Used by stops that set off at launch: the values are stored before any frame has run, so the
    // game comes upon them as it starts, and the script then waits for the notice.
    const std::string damagedParts = "store _Crc _cs 0.5; store d_MUSTANG _bodies []; until window NotificationWindow";
    // Has no semicolon at its end, so rows that go on from it begin their addition with one.
    const std::string graphics = "event gsWnd; until window GraphicSettingsWindow";
    // clang-format off
    return {
        {"title",              Title,    "wait 240"},
        {"title-to-tracks",    Title,    "press play; wait 26"},
        {"options",            Title,    "press WND_OPTIONS; until window OptionsMainMenuWindow"},
        {"credits",            Title,    "press WND_CREDITS; until window CreditsWindow"},
        {"shop",               Title,    "press SHOP_WND; until window ShopViewWindow; wait 60", demo},
        {"offline",            Title,    "press SHOP_WND; until window NoInternetWindow", none},
        {"social-login",       Title,    "press _FB; until window SocialFacebookLoginWindow", demo},
        {"social-logged-in",   Title,    "wait 60", demo, {}, logIn},
        {"social-logged-out",  Title,    "wait 60; press action; wait 60", demo, {}, logIn},
        {"social-unsupported", Title,    "press _FB; until window SocialFacebookLoginWindow", none},
        {"photo",              Title,    "wait 120; press share; until window PhotoShareWindow; wait 180"},
        {"notification",       Title,    "", {}, {}, message<NotificationWindow>(LocaleConstants::FB_POST_FAIL_AGAIN)},
        {"busy",               Title,    "", {}, {}, message<FreezeWindow>(LocaleConstants::FB_POSTING)},

        {"tracks",             Tracks,   ""},
        {"tracks-locked",      Tracks,   "wait 30", {}, {}, tapNextCard},
        {"tracks-to-vehicles", Tracks,   "wait 31", {}, {}, tapMiddleCard},
        {"vehicles",           Vehicles, ""},
        {"vehicles-locked",    Vehicles, "wait 30", {}, withVehicle(V::ATV_GOLD), tapNextCard},
        {"vehicle-unlocked",   Vehicles, "event vehicleBoughtEvt ID=BUGGY; until window SocialUnlockWindow"},
        {"vehicles-to-garage", Vehicles, "wait 26", {}, {}, tapMiddleCard},
        {"garage",             Garage,   ""},
        {"garage-to-vehicles", Garage,   "press back; wait 56"},
        {"garage-photo",       Garage,   "press share; until window PhotoShareWindow; wait 180"},
        {"garage-video-offer", Garage,   "", demo, withVideoDue},
        {"garage-video",       Garage,   "press videoCoins; wait 90", demo, withVideoDue},

        {"pause",              Run,      "wait 60; event WND_OPTIONS; until window OptionsWindow"},
        {"continue",           Run,      "wait 60; event payContinueWnd isCrashed=true; until window PayToContinueWindow"},
        {"game-over",          Run,      "wait 60; key right down; wait 300; event _game_over_window; wait 300", none},
        {"game-over-record",   Run,      "until window GameOverWindow", none, {}, endRecordRun},
        {"record",             Run,      "wait 40", {}, {}, announceRecord},
        {"turbo-ready",        Run,      "wait 30", {}, {}, chargeTurbo},
        {"turbo",              Run,      "press turboBtn; key right down; wait 50", {}, {}, chargeTurbo},
        {"level-up",           Run,      "until window PlayerRewardWindow; wait 60", {}, {}, openLevelUp},

        // No button leads to the rest.
        {"graphics-settings",  Title,    graphics},
        {"graphics-grass",     Title,    graphics + "; press grass; until window GrassSettingsWindow"},
        {"graphics-fps",       Title,    "", {}, {}, chooseLastFrameRate},
        {"graphics-particles", Title,    graphics + "; press particles; until window ParticlesSettingsWindow"},
        {"graphics-opponents", Title,    graphics + "; press opponent_part; until window OpponentParticlesSettingsWindow"},
        {"developer-credits",  Title,    "event ch_scr screen=scr_cred; until screen scr_cred"},
        {"developer-adverts",  Title,    "event ch_scr screen=ADVERTS_SCREEN; until screen ADVERTS_SCREEN"},
        {"developer-sharing",  Title,    "event ch_scr screen=SHARE_SCREEN; until screen SHARE_SCREEN"},
        {"editor-vehicles",    Run,      "", {}, {}, editing({})},
        {"editor-parts",       Run,      "", {}, {}, editing({"MUSTANG"})},
        {"editor-long-id",     Run,      "", {}, {}, editing({V::MONSTER_TRUCK_GOLD})},
        {"editor-body",        Run,      "", {}, {}, editing({"MUSTANG", "[Body] chassis"})},
        {"editor-shapes",      Run,      "", {}, {}, editing({"MUSTANG", "[Body] chassis", "edit shapes"})},
        {"editor-wheel",       Run,      "", {}, {}, editing({"MUSTANG", "[Wheel] wheel1"})},
        {"editor-joint",       Run,      "", {}, {}, editing({"BUGGY", "[LineJoint] WHEEL_1_BODY_LJ"})},
        {"editor-pick-list",   Run,      "", {}, {}, editing({"BUGGY", "[LineJoint] WHEEL_1_BODY_LJ", "wheel1"})},
        {"editor-motor",       Run,      "", {}, {}, editing({"MOTORBIKE", "+Motor J."})},
        {"editor-exhaust",     Garage,   "", {}, {}, editing({"ATV", "[Exhaust]"})},

        {"achievements",       Title,    "event WND_ACHVMNTS; until window AchWindow"},
        {"achievements-hover", Garage,   "wait 1", {}, withAchievements, hoveringIn("WND_ACHVMNTS", "AchWindow")},
        {"achievement-pop-up", Run,      "wait 90", {}, withAchievements, unlockAnAchievement},
        {"save-failed",        Garage,   "", {}, {}, failToSave},
        {"save-damaged",       Launch,   "store _Crc _cs 0.5; until window NotificationWindow"},
        {"save-damaged-parts", Launch,   damagedParts},
        {"save-damaged-journal", Launch, damagedParts, {}, {}, {}, false, withStaleJournal(false)},
        {"save-damaged-far",   Launch,   damagedParts, {}, {}, {}, false, withStaleJournal(true)},
        {"save-damaged-every-kind", Title, "", {}, {}, tellOfEveryKind},
        {"demo-upgrades",      Garage,   "event WND_UPGRADES; until window UpgrWindow"},
        {"demo-upgrades-hover", Run,     "wait 1", {}, {}, hoveringIn("WND_UPGRADES", "UpgrWindow")},
    };
    // clang-format on
}
}  // namespace

// Puts the whole tour together, in the order in which it is played. A stop's name is also the name
// of its picture and what --only is matched against, so names have to differ from each other, or a
// later picture would replace an earlier one.
std::vector<TourStop> tourStops() {
    using namespace std::string_literals;
    std::vector<TourStop> stops = screensAndWindows();
    for (TourStop& stop : firstMinute()) stops.push_back(std::move(stop));
    for (TourStop& stop : purchases()) stops.push_back(std::move(stop));
    // One stop for each track the game lists, so a new track joins the tour without a change here.
    for (const LevelSettings* track : L::getAllLevels()) {
        stops.push_back({"run-on-" + track->ID, Run, driveOff, {}, withTrack(track->ID)});
    }
    for (const char* id : {L::LEVEL03, L::LEVEL06}) {
        // The s suffix makes the literal a std::string; two plain character pointers could not be
        // joined with +. withTrack runs before the run starts and landingAt once it is on.
        stops.push_back({"run-far-on-"s + id, Run, "", {}, withTrack(id), landingAt(300000)});
    }
    for (const VehicleProperties* vehicle : V::getCachedVehiclesInArray()) {
        // The vehicle is selected before the run starts, and the same script drives each of them
        // off, so the pictures can be compared.
        stops.push_back({"run-with-" + vehicle->vehicleID, Run, driveOff, {}, withVehicle(vehicle->vehicleID)});
    }
    // Those that only the editor knows are shown in the garage.
    for (const std::string& id : VehicleDefinitionBank::premadeIDs()) {
        // A null result means that the ID has no preset, so withVehicle could not select it. Such
        // a vehicle is spawned into the garage instead, with 90 frames before the picture.
        if (!V::getVehicleProperties(id))
            stops.push_back({"garage-with-" + id, Garage, "wait 90", {}, {}, spawning(id)});
    }
    return stops;
}

}  // namespace trx

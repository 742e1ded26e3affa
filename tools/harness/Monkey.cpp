/*
 * Plays the game at random and checks its state after each frame. play repeats act until enough
 * frames have passed; act picks driving, shopping, heading for a run or a random gesture, and the
 * harness runs the frames. check, hooked to the end of every frame, counts them and records the
 * screen and window, which onAControl uses to remember what it has tried. All choices draw from
 * one generator, so an added, dropped or reordered draw changes everything after it.
 */
#include "harness/Monkey.hpp"

#include "game/gameData/Currency.hpp"
#include "game/gameData/GlobalDataPropIDs.hpp"
#include "game/level/Level.hpp"
#include "game/objects/terrain/QuarterCosineTerrain.hpp"
#include "game/objects/vehicle/Vehicle.hpp"
#include "kelve/Game.hpp"
#include "kelve/screen/ScreenManager.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "platform/core/MissingContent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/services/Analytics.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace trx {

namespace {
// In frames. Random play leaves any sound window or screen far sooner.
constexpr long longestWithoutAControl = 1800;
constexpr long longestWithoutAChange = 30000;
/// How far the menus may get ahead of the runs: time enough to get lost in them.
constexpr long menuLead = 1500;

// In world units. A leap goes in strides that the terrain can keep up with, above the highest hill.
constexpr double leapStride = 300;
constexpr double leapHeight = 2500;
constexpr double landingHeight = 150;
}  // namespace

void Monkey::startRich() {
    _game.store("_Crc", Currency::COINS, 50'000'000);
    _game.store("_Crc", Currency::DIAMONDS, 5000);
    constexpr const char* counters = "ZMB.default._gd";
    _game.store(counters, GlobalDataPropIDs::GAME_PLAYS, 30);
    _game.store(counters, GlobalDataPropIDs::COLLECT_VIDEO_COINS, 2);
    _game.store(counters, GlobalDataPropIDs::PAY_TO_CONTINUE_USED, 4);  // one more is free
}

void Monkey::play(long frames) {
    const long end = _frames + frames;
    if (!_game.started()) launch();
    while (_frames < end) act();
}

void Monkey::launch() {
    Tracker::init("monkey");
    // Both listeners go on before the first frame, so that it is counted too. They are added at
    // every launch, since quitting takes the game's singletons with it.
    Tracker::getInstance()->sent.add(&_listeners, [this](const AnalyticsEvent& event) { ++_reached[event.category]; });
    // The last phase, so that every frame is checked as it will be saved.
    FrameLoop::getInstance().on(FrameLoop::Phase::Commit).add(&_listeners, [this] { check(); });
    _game.wait();
}

Point Monkey::anywhere() {
    const Stage& stage = Stage::getInstance();
    // The half aims at the middle of a unit: a width of 480 gives 0.5 to 479.5, never the edge
    // itself.
    return {below(stage.stageWidth()) + 0.5, below(stage.stageHeight()) + 0.5};
}

Point Monkey::onAControl() {
    const std::vector<Point> places = _game.reachableControls();
    if (places.empty()) return anywhere();
    // Not reached when nothing can be pressed, so check can tell how long that has lasted.
    _lastControlAt = _frames;

    const auto any = [&] { return places[static_cast<std::size_t>(below(static_cast<int>(places.size())))]; };
    const auto tries = [this](Point place) -> int& {
        // Places are rounded to cells of 32 points, so a control that shifts slightly mostly keeps
        // its count: x = 100 and x = 105 both give 3.
        return _tried[fmt::format("{} {} {:.0f} {:.0f}", _screen, _window, place.x / 32, place.y / 32)];
    };
    // The least tried of three random draws: seldom used controls are favoured, but no control is
    // shut out.
    const Point choice = std::min({any(), any(), any()}, [&](Point a, Point b) { return tries(a) < tries(b); });
    ++tries(choice);
    return choice;
}

void Monkey::act() {
    // In a run, nine turns in ten go to the vehicle, and one in eight of those is a leap.
    if (driving() && below(10) != 0) return below(8) == 0 ? leap() : drive();
    // The difference is menu frames less driven frames. After 5000 frames with 1500 driven it is
    // 2000, above the lead of 1500, so four turns in five head for a run.
    if (!driving() && _frames - 2 * _framesDriven > menuLead && below(5) != 0) return headForARun();
    // One turn in five tries to shop, and falls back to a random act when none of the buttons is
    // there.
    if (below(5) != 0 || !goShopping()) actAtRandom();
}

bool Monkey::goShopping() {
    // The pickers lie behind "back", since a run ends in the garage.
    for (const char* button : {"buy", "buyDriver", "price", "back"}) {
        if (!_game.findButton(button)) continue;
        _game.press(button);
        return true;
    }
    return false;
}

void Monkey::headForARun() {
    const Point middle = Stage::getInstance().area().center();
    if (_game.findButton("play")) {
        _game.press("play");
    } else if (_game.window() || _game.run()) {
        below(2) == 0 ? _game.pressKey(Key::Escape) : _game.tap(onAControl());
    } else {
        // A carousel. The cards that a player owns are mostly to the left.
        _game.tap(below(3) == 0 ? middle - Point{240, 0} : middle);
    }
    _game.wait(15);
}

void Monkey::actAtRandom() {
    // The limits add up, in thousandths: 3 restarts, 17 focus losses, 50 keys, 120 drags, 70
    // double taps, 60 taps with two fingers, 110 taps anywhere, 340 on controls, and 230 waits.
    const int roll = below(1000);
    if (roll < 3) return restart();
    if (roll < 20) return lookAway();
    if (roll < 70)
        return _game.pressKey(std::array{Key::Escape, Key::Space, Key::Up, Key::Left, Key::Right}.at(below(5)));
    if (roll < 190) return _game.drag(anywhere(), anywhere(), 1 + below(20));
    if (roll < 260) return tapTwice();
    if (roll < 320) return tapWithTwoFingers();
    if (roll < 430) return _game.tap(anywhere());
    if (roll < 770) return _game.tap(onAControl());
    _game.wait(1 + below(60));
}

void Monkey::tapTwice() {
    const Point place = onAControl();
    _game.touchDown(place);
    // No frame runs in between, so press and release arrive together.
    _game.touchUp(place);
    _game.wait(below(6));  // perhaps within the same frame
    _game.tap(place);
}

void Monkey::tapWithTwoFingers() {
    const Point first = onAControl();
    const Point second = onAControl();
    _game.touchDown(first, 0);
    _game.touchDown(second, 1);
    _game.wait(1 + below(4));
    _game.touchUp(first, 0);
    _game.wait(below(3) == 0 ? below(40) : 0);  // perhaps into the next window
    _game.touchUp(second, 1);
    _game.wait();
}

void Monkey::drive() {
    // Right is held for 10 to 189 frames, Left for 10 to 39, so that the vehicle gets ahead on the
    // whole.
    const Key pedal = below(5) == 0 ? Key::Left : Key::Right;
    _game.keyDown(pedal);
    _game.wait(10 + below(pedal == Key::Right ? 180 : 30));
    if (below(4) == 0) _game.pressKey(Key::Up);
    _game.keyUp(pedal);
    // Called for its side effect: it notes that a control is in reach. Driving uses keys alone, so
    // a long run would otherwise fail with "nothing to press".
    onAControl();
}

void Monkey::leap() {
    // Random driving ends within a hundred metres, short of the continues, the level-ups and the wilder hills.
    const auto airworthy = [this] {
        // driving() must come first, as it makes sure that run() is not null. The test is repeated
        // at every stride, because any frame may end the run or open a window.
        return driving() && !Game::screenManager()->changing() && !_game.run()->vehicle()->jointsDeactivated();
    };
    if (!airworthy()) return _game.wait();
    double x = _game.run()->vehicle()->objectPosition().x;
    // 20 to 139 strides of 300, which is 6000 to 41700 units, before the count reaches 0 and the
    // vehicle is set down.
    for (int strides = 20 + below(120); airworthy(); --strides) {
        Level& run = *_game.run();
        const Point ground = run.terrain()->getTerrainGenenerator().getNearestVerticle(x);
        if (strides == 0) return run.moveVehicle(ground.x, ground.y - landingHeight);
        // y grows downwards, so subtracting lifts the vehicle. The ground's height is the one at
        // the x before this stride.
        run.moveVehicle(x += leapStride, ground.y - leapHeight);
        _game.wait();
    }
}

void Monkey::lookAway() {
    // The finger is still down when the focus goes, and is not lifted here.
    _game.touchDown(onAControl());
    _game.wait();
    _game.loseFocus();
    if (below(2) == 0) _game.loseFocus();
    _game.regainFocus();
    _game.wait();
}

void Monkey::restart() {
    ++_reached["restart"];
    _game.restart();
    launch();
}

void Monkey::check() {
    ++_frames;
    if (driving()) ++_framesDriven;
    const auto notice = [this](std::string& last, const std::string& now) {
        // Stores the new name and stops if it is the old one. A change to no window resets the
        // clock but is not counted as reached.
        if (std::exchange(last, now) == now) return;
        _lastChangeAt = _frames;
        if (!now.empty()) ++_reached[now];
    };
    notice(_screen, _game.screenName());
    notice(_window, _game.windowName());

    const auto fail = [this](std::string_view problem) {
        throw HarnessFailure(fmt::format("{} at frame {}, on {} {}", problem, _frames, _screen, _window));
    };
    if (_frames - _lastChangeAt > longestWithoutAChange) fail("stuck");
    // A new screen or window gets the full 1800 frames as well, even if the last control was seen
    // long before.
    if (_frames - std::max(_lastControlAt, _lastChangeAt) > longestWithoutAControl) fail("nothing to press");
    if (!MissingContent::names().empty()) fail("no content named " + MissingContent::names().front());
    // Balances are read only once there is user data. The smaller of the two is below zero as soon
    // as either is.
    if (Game::userData() && std::min(Currency::getInstance().coins(), Currency::getInstance().diamonds()) < 0) {
        fail("a negative balance");
    }
}

}  // namespace trx

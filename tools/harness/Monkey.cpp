#include "harness/Monkey.hpp"

#include "game/gameData/Currency.hpp"
#include "game/gameData/GlobalDataPropIDs.hpp"
#include "kelve/Game.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "platform/core/MissingContent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/services/Analytics.hpp"

#include <fmt/core.h>

namespace trx {

namespace {
// In frames. Random play leaves any sound window or screen far sooner.
constexpr long longestWithoutAControl = 1800;
constexpr long longestWithoutAChange = 30000;
}  // namespace

void Monkey::startRich() {
    _game.store("_Crc", Currency::COINS, 50'000'000);
    _game.store("_Crc", Currency::DIAMONDS, 5000);
    _game.store("ZMB.default._gd", GlobalDataPropIDs::GAME_PLAYS, 30);
}

void Monkey::play(long frames) {
    launch();
    while (_frames < frames) act();
}

void Monkey::launch() {
    Tracker::init("monkey");
    Tracker::getInstance()->sent.add(&_listeners, [this](const AnalyticsEvent& event) { ++_reached[event.category]; });
    // The last phase, so that every frame is checked as it will be saved.
    FrameLoop::getInstance().on(FrameLoop::Phase::Commit).add(&_listeners, [this] { check(); });
    _game.wait();
}

Point Monkey::anywhere() {
    const Stage& stage = Stage::getInstance();
    return {below(stage.stageWidth()) + 0.5, below(stage.stageHeight()) + 0.5};
}

Point Monkey::onAControl() {
    const std::vector<Point> places = _game.reachableControls();
    if (places.empty()) return anywhere();
    _lastControlAt = _frames;
    return places[static_cast<std::size_t>(below(static_cast<int>(places.size())))];
}

void Monkey::act() {
    if (_game.run() && !_game.window() && below(10) != 0) return drive();

    const int roll = below(1000);
    if (roll < 1) return restart();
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
    const Key pedal = below(5) == 0 ? Key::Left : Key::Right;
    _game.keyDown(pedal);
    _game.wait(10 + below(pedal == Key::Right ? 180 : 30));
    if (below(4) == 0) _game.pressKey(Key::Up);
    _game.keyUp(pedal);
    onAControl();
}

void Monkey::lookAway() {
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
    const auto notice = [this](std::string& last, const std::string& now) {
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
    if (_frames - std::max(_lastControlAt, _lastChangeAt) > longestWithoutAControl) fail("nothing to press");
    if (!MissingContent::names().empty()) fail("no content named " + MissingContent::names().front());
    if (Game::userData() && std::min(Currency::getInstance().coins(), Currency::getInstance().diamonds()) < 0) {
        fail("a negative balance");
    }
}

}  // namespace trx

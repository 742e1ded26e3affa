// The part of Harness that knows screens, windows and buttons.

#include "game/gameData/PlayerData.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/level/Level.hpp"
#include "game/screen/LevelScreen.hpp"
#include "harness/Harness.hpp"
#include "kelve/Game.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/levels/ALevel.hpp"
#include "kelve/screen/ALevelScreen.hpp"
#include "kelve/screen/ScreenManager.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "kelve/window/ExternalWindow.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/TypeName.hpp"
#include "platform/display/Stage.hpp"

#include <fmt/core.h>

namespace trx {

namespace {

// Far shorter than the default patience of 1800, since a missing button is usually on no screen to
// come.
constexpr int buttonPatience = 300;  // frames

/// Without its namespaces.
std::string classNameOf(const Object& object) {
    // "trx::Level" becomes "Level", the form in which untilWindow expects its names.
    return split(typeName(typeid(object)), ':').back();
}

/// A stage point at which a touch lands on the object: its centre, unless that is covered or empty.
std::optional<Point> reachablePoint(const DisplayObject& object) {
    // The centre comes first, then the rest of the middle row, then the other rows, 25 points in
    // all. The outer fractions stay just inside the edges, for objects of which only a rim is
    // uncovered.
    constexpr double fractions[] = {0.5, 0.25, 0.75, 0.05, 0.95};
    const Rectangle area = object.localBounds();
    for (const double down : fractions) {
        for (const double across : fractions) {
            const Point point = object.localToGlobal({area.x + area.width * across, area.y + area.height * down});
            const DisplayObject* hit = Stage::getInstance().hitTest(point);
            if (hit && hit->isWithin(&object)) return point;
        }
    }
    return {};
}

bool answersTo(const Button& button, std::string_view id) {
    // Any of the three names will do, so one id can match several buttons; the order of the search
    // then decides.
    return button.buttonID == id || button.name == id || button.params[GameEvent::TYPE_KEY].text() == id;
}

Button* findButtonIn(const Sprite& container, std::string_view id) {
    // Later children lie on top, so going backwards finds the topmost match first. A hidden or
    // untouchable child is skipped with all that it holds.
    for (int index = container.numChildren(); index-- > 0;) {
        auto* child = dynamic_cast<Sprite*>(container.getChildAt(index));
        if (!child || !child->visible() || !child->touchable()) continue;
        // The inside is searched before the child itself, so a button within a button is
        // preferred.
        if (Button* inside = findButtonIn(*child, id)) return inside;
        auto* button = dynamic_cast<Button*>(child);
        if (button && answersTo(*button, id) && reachablePoint(*button)) return button;
    }
    return nullptr;
}

void collectControls(const Sprite& container, std::vector<Point>& places) {
    for (const DisplayObject* child : container.children()) {
        if (!child->visible() || !child->touchable()) continue;
        // The hand cursor is what marks a control here. A covered control adds no place, but its
        // children are still looked at.
        if (const auto place = child->useHandCursor() ? reachablePoint(*child) : std::nullopt) places.push_back(*place);
        if (const auto* inner = dynamic_cast<const Sprite*>(child)) collectControls(*inner, places);
    }
}

}  // namespace

void Harness::boot() {
    untilScreen(ScreenNavID::SCREEN_MAIN_MENU);
}

Level& Harness::startRun(std::string_view trackID) {
    // Without an active screen there is nothing to raise the event on, so the title screen is
    // awaited first.
    if (!screen()) boot();
    LevelSettings* track = LevelPresets::getLevelSettings(trackID);
    if (!track) throw ArgumentError(fmt::format("\"{}\" is not a track", trackID));
    PlayerData::current().setCurrentLevelID(trackID);
    event(ScreenNavID::CHANGE_SCREEN, LevelScreen::runOn(*track));
    untilScreen(ScreenNavID::SCREEN_LEVEL);
    // run() reads the screen that has just been awaited, which must hold a Level by now, as the
    // pointer is not checked.
    return *run();
}

Level* Harness::run() const {
    const auto* host = dynamic_cast<LevelScreen*>(screen());
    // Null on any other screen, and also when the level screen holds no Level.
    return host ? dynamic_cast<Level*>(host->currentLevel()) : nullptr;
}

void Harness::untilScreen(std::string_view id) {
    waitUntil(fmt::format("the screen {}", id),
              [&] { return screen() && screenName() == id && !Game::screenManager()->changing(); });
}

void Harness::untilWindow(std::string_view name) {
    const std::string what = name.empty() ? "all windows to close" : fmt::format("the window {}", name);
    // With no window open windowName() is empty, so the empty name matches just then, and the test
    // for animation is skipped.
    waitUntil(what, [&] { return windowName() == name && !(window() && window()->animating()); });
}

Screen* Harness::screen() const {
    // Before the first frame and after quit there is no game to ask, so the answer is null and not
    // an error.
    const ScreenManager* screens = _started ? Game::screenManager() : nullptr;
    return screens ? screens->activeScreen() : nullptr;
}

std::string Harness::screenName() const {
    return screen() ? screen()->screenID : "";
}

ExternalWindow* Harness::window() const {
    if (!_started) return nullptr;
    const Stage& stage = Stage::getInstance();
    // From the top of the stage downwards, so of several open windows the topmost is given.
    for (int index = stage.numChildren(); index-- > 0;) {
        if (auto* found = dynamic_cast<ExternalWindow*>(stage.getChildAt(index))) return found;
    }
    return nullptr;
}

std::string Harness::windowName() const {
    return window() ? classNameOf(*window()) : "";
}

Button* Harness::findButton(std::string_view id) const {
    return _started ? findButtonIn(Stage::getInstance(), id) : nullptr;
}

std::vector<Point> Harness::reachableControls() const {
    std::vector<Point> places;
    if (_started) collectControls(Stage::getInstance(), places);
    return places;
}

void Harness::press(std::string_view id) {
    waitUntil(
        fmt::format("a button {}", id), [&] { return findButton(id) != nullptr; }, buttonPatience);
    // No frame runs between the last test of the condition and this search, so the button and its
    // point are still there.
    tap(*reachablePoint(*findButton(id)));
}

void Harness::event(std::string_view id, const Value& params) {
    GameEventOwner* owner = window();
    // A level is asked only when no window is open. If the screen holds no level, owner stays null
    // and the screen itself takes the event.
    if (const auto* host = dynamic_cast<ALevelScreen*>(screen()); host && !owner) owner = host->currentLevel();
    if (!owner) owner = screen();
    if (!owner) throw HarnessFailure(fmt::format("there is no screen yet to raise {} on", id));
    guarded([&] { owner->processGameEvent(id, true, params); });
    // The frame lets the event take effect, and its check throws what has reached the ErrorEdge.
    wait();
}

}  // namespace trx

/*
 * Supplies the shell tests with a dialog, two simple screens and a fixture that boots the game and
 * registers those screens. Tests move about with enter(), which waits until the screen has
 * arrived, and open windows with openDialog(). The accessors look up the current object at each
 * call, so a reference taken before a screen change may be out of date after it.
 */
#pragma once

#include "kelve/KelvEngine.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/levels/ALevel.hpp"
#include "kelve/screen/ALevelScreen.hpp"
#include "kelve/screen/ScreenManager.hpp"
#include "kelve/screen/transitions/TransitionManager.hpp"
#include "kelve/window/ExternalWindow.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "support/GameFixture.hpp"

#include <gmock/gmock.h>

namespace trx {

// The parent holds the button, and the id is what press() looks for. Buttons are 40 wide, so steps
// of 50 in x leave a gap of 10.
inline Ref<Button> addButton(Sprite& parent, const std::string& id, double x) {
    const auto button = parent.addChild(make<Button>(Texture::fromColor(40, 40, 0x204080)));
    button->buttonID = id;
    button->setPosition(x, 60);
    return button;
}

/// Has buttons that close it, restart the scene, and change to the screen "page".
class Dialog : public ExternalWindow {
public:
    bool canClose() override { return !refuses; }

    // A test may switch this while the dialog is open, to veto a close and later permit it.
    bool refuses = false;

protected:
    void initialize() override {
        graphics->addChild(make<Quad>(400, 240, 0xF0E0A0));
        addButton(*graphics, GameEvent::CLOSE_WINDOW, 10);
        addButton(*graphics, GameEvent::RESTART_LEVEL, 60);
        addButton(*graphics, "", 110)->setUpReleaseGameEventDispatch("ch_scr", true, Value::map({{"screen", "page"}}));
        addButton(*graphics, "instant", 160)->onReleased_Sig.add(this, &Dialog::requestCloseWithoutAnimation);
        // Centring comes last, when the content has its full size.
        centerGraphics();
    }
};

/// A marker in the top left corner shows whether its picture is mirrored.
class Page : public Screen {
public:
    // The transition test spells out this default as its new colour, so the two have to change
    // together.
    explicit Page(Color color = 0x2060C0) { backgroundColor = color; }

    // Keeps the parameters for the tests to read and hands on the base class's signal to the
    // caller.
    Signal<>* activateScreen(const Value& params) override {
        entryParams = params;
        return Screen::activateScreen(params);
    }
    using Screen::registerActiveObject;

    Value entryParams;

protected:
    void initialize() override { addChild(make<Quad>(200, 100, 0xFFFFFF)); }
};

class Host : public ALevelScreen {
protected:
    // Numbers from 9 up give no scene, which lets a test enter a host without one.
    Ref<ALevel> getLevel(int number) override { return number < 9 ? make<ALevel>(this) : nullptr; }
};

/// The started game, with the persistent screen "page" and the screen "host", which is made for each visit.
class ShellTest : public GameFixture {
protected:
    ShellTest() : GameFixture({.launch = {.window = {426, 240}}}) {}

    void SetUp() override {
        // The screen manager belongs to the engine, so the game has to be booted before screens
        // are registered.
        game.boot();
        screens().registerPersistentScreen("page", make<Page>());
        screens().registerOnFlyScreen<Host>("host");
    }

    static KelvEngine& engine() { return KelvEngine::getInstance(); }
    static ScreenManager& screens() { return *engine().screenManager(); }
    // The reference cast throws unless a Host is the current screen.
    Host& host() { return dynamic_cast<Host&>(*game.screen()); }
    ALevel& scene() { return *host().currentLevel(); }

    void enter(std::string_view id, const Value& params = {}) {
        screens().changeScreenTo(id, params);
        game.untilScreen(id);
    }
    // Returning a weak reference leaves the dialog to its opener, so the reference turns empty
    // once the closed window is released.
    static Weak<Dialog> openDialog(GameEventOwner& opener) {
        const auto dialog = make<Dialog>();
        EXPECT_TRUE(opener.openExternalWindow(dialog));
        return dialog;
    }
};

}  // namespace trx

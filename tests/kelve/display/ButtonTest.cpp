/*
 * Drives buttons with a simulated finger and checks their look, their state and the order in which
 * a release is reported. The fixture places a button on the shared stage and lets its callback,
 * its signal and the stage's event write into one list, so a test can compare the order or prove
 * silence. The last test needs no stage: it updates a pulse by hand and collects the scales it
 * sets.
 */
#include "kelve/display/ScaleComponent.hpp"
#include "kelve/display/button/Button3State.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "support/Finger.hpp"
#include "support/RuntimeFixture.hpp"

#include <gmock/gmock.h>

namespace trx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ButtonTest : public RuntimeFixture {
protected:
    template <class T = Button>
    T& addButton() {
        Stage& stage = Stage::getInstance();
        const auto button = stage.addChild(make<T>(Texture::fromColor(100, 60, 0x406080)));
        button->setPosition(200, 200);
        button->setReleaseCallback({this, [this] { heard.push_back("callback"); }});
        button->onReleased_Sig.add(this, [this] { heard.push_back("signal"); });
        stage.on(Event::TRIGGERED).add(this, [this] { heard.push_back("event"); });
        return *button;
    }

    static constexpr Point middle{250, 230};
    Finger finger{[this] { skip(1); }};
    std::vector<std::string> heard;
};

TEST_F(ButtonTest, ShrinksWhilePressedAndFiresWhereverTheFingerLifts) {
    Button& button = addButton();
    // The button spans x from 200 to 300, so the finger at 340 is outside it and the press still
    // holds. The contents shrink to 0.9 of their width and are centred: (100 - 90) / 2 = 5.
    finger.down(middle).moveBy({90, 0}, 2);
    EXPECT_NEAR(button.contents().width(), 90, 1e-9);
    EXPECT_NEAR(button.contents().x(), 5, 1e-9);

    // At 390 the finger is too far away and the button springs back. Returning to 290, inside the
    // button, does not press it again, yet lifting at 590 still fires.
    finger.moveBy({50, 0}, 2).moveBy({-100, 0}, 2);
    EXPECT_FALSE(button.isDown());
    EXPECT_EQ(button.contents().width(), 100);
    finger.moveBy({300, 0}, 1).up();
    EXPECT_THAT(heard, ElementsAre("callback", "signal", "event"));
}

TEST_F(ButtonTest, KeepsItsSizeWhenPressedWithADownTexture) {
    Stage& stage = Stage::getInstance();
    const auto plate = Texture::fromColor(100, 60, 0x406080);
    const auto down = Texture::fromColor(100, 60, 0x804060);
    const auto withDown = stage.addChild(make<Button>(plate, down));
    // A down texture equal to the normal one also counts as given, so this button must not shrink
    // either.
    const auto samePlate = stage.addChild(make<Button>(plate, plate, plate));
    for (Button* button : {withDown.get(), samePlate.get()}) {
        button->setPosition(200, 200);
        button->setOverStateEnabled(false);
        finger.down(button->boundsIn(stage).center());
        EXPECT_TRUE(button->isDown());
        EXPECT_EQ(button->contents().scaleX(), 1);
        EXPECT_EQ(button->contents().x(), 0);
        finger.up();
        // The next button takes the same place and must not share it with this one.
        button->removeFromParent();
    }
}

TEST_F(ButtonTest, StaysSilentForCancelledForeignAndDisabledTouches) {
    Button& button = addButton();
    finger.down(middle);
    Stage::getInstance().cancelTouches();
    EXPECT_EQ(button.contents().width(), 100);
    finger.up();
    // Begins left of the button, at 50, and lifts inside it at 250: a touch that started elsewhere
    // must not fire.
    finger.down({50, 230}).moveBy({200, 0}, 2).up();
    finger.down(middle);
    button.setEnabled(false);
    finger.up();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(button.contents().alpha(), 0.5);
}

TEST_F(ButtonTest, StopsOnceItsCallbackHasDisposedIt) {
    Button& button = addButton();
    // Replaces the callback that writes to the list. The signal and the event would come after it,
    // so an empty list shows that the release ended with the disposal.
    button.setReleaseCallback({this, [&] { button.dispose(); }});
    finger.tap(middle);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ButtonTest, RaisesAGameEventWithItsParams) {
    Button& button = addButton();
    button.setUpReleaseGameEventDispatch("ch_scr", true, Value::map({{"screen", "scr_prev"}}));
    Value data;
    Stage::getInstance().on("GAME_EVENT").add(this, [&](Event& event) { data = event.data; });
    finger.tap(middle);
    EXPECT_EQ(data["gameEventType"].text(), "ch_scr");
    EXPECT_EQ(data["screen"].text(), "scr_prev");
    // The button adds itself to the params it was given, so a listener can tell the sender.
    EXPECT_EQ(data["button"].get<Button>(), &button);
}

TEST_F(ButtonTest, ThreeStatesGoRoundAndACancelledPressIsTakenBack) {
    auto& button = addButton<Button3State>();
    button.setUpIcons(make<Sprite>(), make<Sprite>(), make<Sprite>());
    for (const int state : {1, 2, 0}) {
        finger.tap(middle);
        EXPECT_EQ(button.params["state"].integer(), state);
        EXPECT_EQ(button.icon()->visible(), state == 0);
        EXPECT_EQ(button.icon2()->visible(), state == 2);
    }
    // The state changes on the press already, from 0 to 1, so cancelling has to restore it.
    finger.down(middle);
    EXPECT_EQ(button.state(), 1);
    Stage::getInstance().cancelTouches();
    EXPECT_EQ(button.state(), 0);
}

TEST_F(ButtonTest, HighlightBrightensAndEndsWithoutAFilter) {
    Button& button = addButton();
    // Snapshots are read in pixels, at 1.5 to the point: the middle of the button, (250, 230), is
    // (375, 345).
    const Color plain = snapshot().at(375, 345);
    button.showHighLight(0, 10);
    step(4);
    EXPECT_GT(snapshot().at(375, 345), plain);
    step(6);
    EXPECT_FALSE(button.ishighLighting());
    EXPECT_EQ(button.filter(), nullptr);
}

TEST(Pulse, RunsOnceMoreThanItsRepeatCountAndStopsAtRest) {
    const auto node = make<Sprite>();
    ScaleComponent pulse(0.5, 0.25);
    pulse._addNode(node);
    const auto run = [&] {
        std::vector<double> scales;
        // The limit of 10 keeps an endless pulse that fails to stop from hanging the test.
        while (pulse._isHighlight() && scales.size() < 10) {
            pulse._update();
            scales.push_back(node->scaleX());
        }
        return scales;
    };
    pulse._scale(1, 2);
    // A repeat count of 1 gives two rounds of two updates, up to 0.5 + 0.25 = 0.75 and back to
    // 0.5.
    EXPECT_THAT(run(), ElementsAre(0.75, 0.5, 0.75, 0.5));
    pulse._scale(SineComponent::endless, 2);
    // Stopping does not cut the round short: it plays to its end, which leaves the node at its
    // resting scale.
    pulse._stop();
    EXPECT_THAT(run(), ElementsAre(0.75, 0.5));
}

}  // namespace
}  // namespace trx

/*
 * Drives a text input and a numeric stepper, stacked in one column on the stage, with synthetic
 * key, text and finger events. Events go into the shared input queue and take effect as the
 * runtime is moved on, so each helper posts first and then skips. The tests then read back the
 * controls' text, value, focus and bounds. The last one also counts allocations while nothing
 * changes.
 */
#include "platform/display/Stage.hpp"
#include "platform/runtime/InputQueue.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/NumericStepper.hpp"
#include "platform/ui/TextInput.hpp"
#include "support/AllocationCounter.hpp"
#include "support/Finger.hpp"
#include "support/RuntimeFixture.hpp"

namespace trx::ui {
namespace {

class ControlsTest : public RuntimeFixture {
protected:
    void post(InputQueue::Event event) {
        InputQueue::getInstance().post(std::move(event));
        skip(1);
    }
    void press(Key key) {
        post(KeyEvent{key, true});
        post(KeyEvent{key, false});
    }

    // The members are initialised in the order of declaration, so the column has to come before
    // the two controls that are added to it.
    Ref<LayoutGroup> column = Stage::getInstance().addChild(make<LayoutGroup>(Layout::column(Alignment::Start, 10)));
    Ref<TextInput> input = column->addChild(make<TextInput>("old"));
    Ref<NumericStepper> stepper = column->addChild(make<NumericStepper>());
    Finger finger{[this] { skip(1); }};
};

TEST_F(ControlsTest, TextIsEditedByWholeCharactersAndEscapeTakesItBack) {
    finger.tap(*input);
    // Typing replaces "old". Left and Backspace then remove the €, Left and Delete the č, and "b"
    // goes in behind the "a": "ač€z", "ačz", "az", "abz". Both removed characters take several
    // bytes in UTF-8, so an edit by bytes would leave broken text.
    post(std::string("ač€z"));
    press(Key::Left);
    press(Key::Backspace);
    press(Key::Left);
    press(Key::Delete);
    post(std::string("b"));
    EXPECT_EQ(input->text(), "abz");

    // This tap puts the caret before the first character, so Backspace finds nothing to remove and
    // ">" lands in front.
    finger.tap({4, 10});
    press(Key::Backspace);
    post(std::string(">"));
    EXPECT_EQ(input->text(), ">abz");
    press(Key::Escape);
    EXPECT_EQ(input->text(), "old");
    EXPECT_FALSE(input->hasFocus());
}

TEST_F(ControlsTest, TheGameHearsNoTypedKeyButTheReleaseOfOneHeldFromBefore) {
    std::string heard;
    Input::getInstance().key.add(this, [&](const KeyEvent& event) {
        heard += {static_cast<char>(event.key), event.down ? '+' : '-'};
    });
    post(KeyEvent{Key{'D'}, true});
    finger.tap(*input);
    // The repeat comes after the field took the focus and is not heard, but the release that
    // follows is, or the game would believe D still held.
    post(KeyEvent{.key = Key{'D'}, .repeat = true});
    post(KeyEvent{Key{'D'}, false});
    press(Key{'W'});
    press(Key::Enter);
    press(Key{'A'});
    finger.tap(*input);
    input->dispose();
    press(Key{'S'});
    EXPECT_EQ(heard, "D+D-A+A-S+S-");
}

TEST_F(ControlsTest, AStepperClampsAndSnapsOnlyWhatTheUserEnters) {
    // Out of range and off the step grid, so any clamping or snapping of a value that the user did
    // not enter would show.
    constexpr double stored = -3.141592653589793;
    const std::pair<const char*, double> typed[] = {
        {"", stored},   {"abc", stored}, {"NaN", stored}, {"1,5", stored},  {"0.074", 0.07},
        {" 2.5 ", 2.5}, {"1e308", 10},   {"-7", 0},       {"Infinity", 10},
    };
    stepper->setRange({0, 10, 0.01});
    for (const auto& [text, expected] : typed) {
        stepper->setValue(stored);
        finger.tap(stepper->textInput());
        // The empty case types nothing at all: entering and leaving the field must not rewrite the
        // value.
        if (*text) post(std::string(text));
        finger.tap({400, 400});
        EXPECT_EQ(stepper->value(), expected) << '"' << text << '"';
    }

    stepper->setValue(INFINITY);
    EXPECT_EQ(stepper->value(), INFINITY);
    EXPECT_EQ(stepper->textInput().text(), "Infinity");
}

TEST_F(ControlsTest, AStepperStepsOnceATapAndRepeatsWhileHeld) {
    stepper->setRange({0, 100, 0.1});
    column->validate();
    const DisplayObject& plus = *stepper->getChildAt(2);
    for (int tap = 0; tap < 3; ++tap) finger.tap(plus);
    // Exact on purpose: adding 0.1 three times in doubles gives 0.30000000000000004.
    EXPECT_EQ(stepper->value(), 0.3);

    finger.down(Finger::centreOf(plus)).rest(60);
    const double held = stepper->value();
    finger.up();
    EXPECT_GT(held, 1);
    EXPECT_EQ(stepper->value(), held);
}

TEST_F(ControlsTest, GroupsFollowTheirChildrenAndAllocateNothingAtRest) {
    column->setLayout(Layout::column(Alignment::End, 10).padded({.top = 5, .right = 7}));
    column->setWidth(300);
    const auto button = column->addChild(make<Button>("a"));
    // Top padding, three rows of 22 and two gaps make 91.
    EXPECT_EQ(column->height(), 5 + 3 * 22 + 2 * 10);
    button->setLabel("a much longer label");
    input->dispose();
    step(2);
    // The right edge stays at 300 - 7 although the label grew after the button was added.
    EXPECT_EQ(button->bounds().right(), 293);
    EXPECT_EQ(button->y(), 5 + 22 + 10);

    // Counting starts after the layout has settled, so that work is not included.
    const AllocationCounter allocations;
    skip(10);
    EXPECT_EQ(allocations.count(), 0);
}

}  // namespace
}  // namespace trx::ui

// What the buttons of every window that a tour stop opens say, in English, must equal the recording: the texts on
// each button that is shown, and whether it takes a touch; and for the buttons of the table below, what the window on
// top says as that button is let go and a second later.
//
// After a change that is meant to change what a button says, record anew from the repository's top folder:
//
//     cmake --build --preset check --target test_play_tour
//     export TRUNDLAX_RECORD_BUTTONS=tests/play/tour/WindowButtonsRecording.inc
//     build/check/test_play_tour --gtest_filter='WindowButtonsRecording.*'
//     unset TRUNDLAX_RECORD_BUTTONS
//
// then build again, check that the test passes and commit the recording with the change, saying why it moved.

#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/gameData/Currency.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/events/GameEvent.hpp"
#include "kelve/window/ExternalWindow.hpp"
#include "pilot/TourStops.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/TypeName.hpp"
#include "support/Recording.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace trx {
namespace {

const Figure recording[] = {
#include "WindowButtonsRecording.inc"
};

constexpr const char* howToRecord =
    "if the change is meant, record anew as the top of tests/play/tour/WindowButtonsRecordingTest.cpp says:\n"
    "    TRUNDLAX_RECORD_BUTTONS=tests/play/tour/WindowButtonsRecording.inc build/check/test_play_tour "
    "--gtest_filter='WindowButtonsRecording.*'";

/// The stops at which a button is pressed, and the button's id, name or game event.
const std::map<std::string, std::string> pressed{
    {"buy-track", "buy"},  {"buy-vehicle", "buy"}, {"buy-upgrade", "buy"},
    {"buy-driver", "buy"}, {"buy-bonus", "buy"},   {"photo", "share"},
};

void collectTexts(const DisplayObject& object, std::vector<std::string>& texts) {
    if (!object.visible() || object.alpha() == 0) return;
    if (const auto* field = dynamic_cast<const MTextField*>(&object)) {
        if (const std::string& text = field->_getText(); !trimmed(text).empty()) texts.push_back(text);
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const DisplayObject* child : sprite->children()) collectTexts(*child, texts);
    }
}

void collectButtons(const DisplayObject& object, std::vector<const Button*>& buttons) {
    if (!object.visible() || object.alpha() == 0) return;
    if (const auto* button = dynamic_cast<const Button*>(&object)) return buttons.push_back(button);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const DisplayObject* child : sprite->children()) collectButtons(*child, buttons);
    }
}

std::string nameOf(const Button& button) {
    if (!button.name.empty()) return button.name;
    if (const std::string event = button.params[GameEvent::TYPE_KEY].text(); !event.empty()) return event;
    return button.buttonID;
}

/// Each button of the window on top, in the order drawn, by its name: its texts, or "no text".
void presentButtons(Harness& game, const std::string& subject, const std::string& when, std::vector<Figure>& figures) {
    ExternalWindow* window = game.window();
    if (!window) {
        figures.push_back({subject, when + "the window on top", "none"});
        return;
    }
    figures.push_back({subject, when + "the window on top", split(typeName(typeid(*window)), ':').back()});
    std::vector<const Button*> buttons;
    collectButtons(*window, buttons);
    std::map<std::string, int> seen;
    for (const Button* button : buttons) {
        std::vector<std::string> texts;
        if (!button->text().empty()) texts.push_back(button->text());
        collectTexts(*button, texts);
        std::string name = nameOf(*button);
        if (const int count = ++seen[name]; count > 1) name += fmt::format(" ({})", count);
        figures.push_back({subject, fmt::format("{}button {}", when, name),
                           fmt::format("{}{}", texts.empty() ? "no text" : fmt::format("{}", fmt::join(texts, " | ")),
                                       button->enabled() ? "" : ", disabled")});
    }
}

TEST(WindowButtonsRecording, WhatEachWindowsButtonsSayIsAsRecorded) {
    std::vector<Figure> figures;
    for (const TourStop& stop : tourStops()) {
        // As the window frames test takes them: a stop whose script or act opens something.
        const bool opens =
            stop.script.find("window") != std::string::npos || (stop.act && stop.from != TourStop::Launch);
        if (!opens) continue;
        const std::string subject = "stop " + stop.name;
        stop.visit({}, "en-US", [&](Harness& game) {
            presentButtons(game, subject, "", figures);
            const auto press = pressed.find(stop.name);
            if (press == pressed.end()) return;
            // Enough of both, so that each purchase goes through rather than to the shop.
            Currency::getInstance().setCoins(1000000);
            Currency::getInstance().setDiamonds(1000);
            game.press(press->second);
            presentButtons(game, subject, fmt::format("as {} is let go, ", press->second), figures);
            game.wait(60);
            presentButtons(game, subject, fmt::format("a second after {} is let go, ", press->second), figures);
        });
    }
    for (const auto& [stop, button] : pressed) {
        const bool visited = std::ranges::any_of(figures, [&](const Figure& f) { return f.subject == "stop " + stop; });
        EXPECT_TRUE(visited) << "no window at the tour stop " << stop << ", whose button " << button
                             << " this test presses";
    }

    if (const char* file = std::getenv("TRUNDLAX_RECORD_BUTTONS")) {
        writeRecording(file,
                       "What the buttons of each window say; WindowButtonsRecordingTest.cpp tells how it is recorded.",
                       figures);
        GTEST_SKIP() << "recorded into " << file << "; build again and run the test to check it";
    }
    expectAsRecorded(figures, recording, howToRecord);
}

}  // namespace
}  // namespace trx

/*
 * Turns one line of text into calls on the game. The line is trimmed, checked for control
 * characters and cut at its first blank: the first word picks a row of the command table, and the
 * rest becomes the Arguments that the row's function reads word by word. What cannot be understood
 * is reported by throwing ArgumentError, which leaves it to the caller whether the script goes on.
 */
#include "pilot/Script.hpp"

#include "game/gameData/PlayerData.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/gameSetup/levels/LevelSettings.hpp"
#include "game/screen/LevelScreen.hpp"
#include "pilot/Arguments.hpp"
#include "pilot/State.hpp"
#include "platform/core/Strings.hpp"
#include "platform/storage/ValueJson.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace trx {

namespace {

// Names here have to be lower case, since readKey lowers what the script says before it compares.
constexpr std::pair<std::string_view, Key> keyNames[] = {
    {"left", Key::Left},           {"right", Key::Right},     {"up", Key::Up},           {"down", Key::Down},
    {"space", Key::Space},         {"enter", Key::Enter},     {"escape", Key::Escape},   {"tab", Key::Tab},
    {"backspace", Key::Backspace}, {"delete", Key::Delete},   {"home", Key::Home},       {"end", Key::End},
    {"backquote", Key::Backquote}, {"back", Key::DeviceBack}, {"menu", Key::DeviceMenu}, {"search", Key::DeviceSearch},
};

Key readKey(Arguments& words) {
    std::string name = words.word("NAME");
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // A letter or digit stands for itself: the key's value is the code of the upper-case
    // character, so "a" and "A" both give 65.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) return Key{std::toupper(name[0])};
    for (const auto& [known, key] : keyNames) {
        if (known == name) return key;
    }
    throw ArgumentError(fmt::format("\"{}\" is not a key", name));
}

Point readPoint(Arguments& words) {
    // Braces evaluate from left to right, so X is taken from the words before Y. A plain function
    // call would not promise that order.
    return {words.number("X"), words.number("Y")};
}

void wait(Harness& game, Arguments& words) {
    game.wait(words.count("FRAMES"));
}

void tap(Harness& game, Arguments& words) {
    game.tap(readPoint(words));
}

void drag(Harness& game, Arguments& words) {
    // The start is read in a statement of its own because the order in which a call's arguments
    // are evaluated is not fixed; with both reads inside the call, the two ends could change
    // places.
    const Point from = readPoint(words);
    game.drag(from, readPoint(words));
}

void key(Harness& game, Arguments& words) {
    const Key key = readKey(words);
    const std::string action = words.word("down or up");
    if (action != "down" && action != "up") throw ArgumentError(fmt::format("\"{}\" is neither down nor up", action));
    action == "down" ? game.keyDown(key) : game.keyUp(key);
}

void store(Harness& game, Arguments& words) {
    const std::string name = words.word("NAME");
    const std::string key = words.word("KEY");
    const std::string json = words.word("JSON");
    // Parsed before the game is touched, so a bad value stores nothing.
    const auto value = parseJson(json);
    if (!value) throw ArgumentError(fmt::format("{} is not JSON", json));
    game.store(name, key, *value);
}

void shot(Harness& game, Arguments& words) {
    game.screenshot().savePng(words.word("FILE"));
}

void press(Harness& game, Arguments& words) {
    game.press(words.word("BUTTON_ID"));
}

/// Also makes it the player's track, as the track picker does, so that the run's records go to the right one.
Value selectTrack(const std::string& trackID) {
    LevelSettings* track = LevelPresets::getLevelSettings(trackID);
    if (!track) throw ArgumentError(fmt::format("\"{}\" is not a track", trackID));
    PlayerData::current().setCurrentLevelID(trackID);
    // The event carries the track's settings object itself, not its ID. shared_from_this needs the
    // object to be owned by a shared_ptr already.
    return Value::shared(track->shared_from_this());
}

/// JSON where it is that, such as 3 or true; else the text itself.
Value eventParameter(const std::string& key, const std::string& text) {
    if (key == LevelScreen::LEVEL_SETTINGS_KEY) return selectTrack(text);
    return parseJson(text).value_or(Value(text));
}

void event(Harness& game, Arguments& words) {
    const std::string id = words.word("ID");
    Value params = Value::map();
    while (!words.empty()) {
        const std::string pair = words.word("KEY=VALUE");
        // The cut is at the first "=", so "a=b=c" gives the key "a" and the text "b=c". A value
        // cannot hold blanks, because the line was split at them.
        const std::size_t equals = pair.find('=');
        if (equals == pair.npos) throw ArgumentError(fmt::format("\"{}\" is not KEY=VALUE", pair));
        const std::string key = pair.substr(0, equals);
        params.set(key, eventParameter(key, pair.substr(equals + 1)));
    }
    game.event(id, params);
}

void until(Harness& game, Arguments& words) {
    const std::string kind = words.word("screen or window");
    const std::string name = words.word("NAME");
    if (kind != "screen" && kind != "window")
        throw ArgumentError(fmt::format("\"{}\" is neither screen nor window", kind));
    // "none" stands for the empty window name, which a script has no way to write as a word.
    kind == "screen" ? game.untilScreen(name) : game.untilWindow(name == "none" ? "" : name);
}

void state(Harness& game, Arguments&) {
    fmt::print("{}\n", toJson(stateOf(game)));
}

struct ScriptCommand {
    std::string_view name;
    void (*play)(Harness&, Arguments&);
    /// The number of the word that takes the rest of the line, blanks and all; 0 for none.
    std::size_t restOfLine = 0;
};

// The numbers count the words after the command's own name: JSON is the third word of store and
// FILE the first of shot, so both may hold blanks.
constexpr ScriptCommand scriptCommands[] = {
    {"wait", wait},    {"tap", tap},     {"drag", drag},   {"key", key},     {"store", store, 3},
    {"shot", shot, 1}, {"press", press}, {"event", event}, {"until", until}, {"state", state},
};

// Returns the text up to the first blank or tab and leaves what follows, trimmed, in `text`. With
// no blank left the whole text is the word and `text` ends up empty, which is what ends the loop
// in splitWords.
std::string_view cutWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find_first_of(" \t"));
    text = trimmed(text.substr(word.size()));
    return word;
}

Arguments splitWords(std::string_view text, std::size_t restOfLine) {
    // For "a b [1, 2]" with restOfLine 3, cutWord yields "a" and "b"; then size() + 1 is 3, and
    // the exchange takes "[1, 2]" whole and empties the text. A restOfLine of 0 never equals
    // size() + 1, so every word is cut.
    std::vector<std::string> words;
    while (!text.empty()) words.emplace_back(words.size() + 1 == restOfLine ? std::exchange(text, {}) : cutWord(text));
    return Arguments(std::move(words));
}

/// A control character other than the tab, which separates words.
bool isControl(char letter) {
    // Where char is signed, the bytes of non-ASCII letters are negative and would pass for codes
    // below 0x20 without this cast.
    const auto code = static_cast<unsigned char>(letter);
    return (code < 0x20 && letter != '\t') || code == 0x7f;
}

/// The line as it can be printed, each control character written as \xHH.
std::string escaped(std::string_view line) {
    std::string shown;
    for (const char letter : line) {
        if (isControl(letter)) {
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(letter));
        } else {
            shown += letter;
        }
    }
    return shown;
}

}  // namespace

void playScriptLine(Harness& game, std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line.starts_with('#')) return;
    // A file name would be cut at a NUL and still taken, and an error would print the other characters raw.
    if (std::ranges::any_of(line, isControl))
        throw ArgumentError(fmt::format("\"{}\" holds a control character", escaped(line)));

    const std::string_view name = cutWord(line);
    for (const ScriptCommand& command : scriptCommands) {
        if (command.name != name) continue;
        Arguments words = splitWords(line, command.restOfLine);
        command.play(game, words);
        // Surplus words are noticed only after the command has played: "wait 5 6" waits 5 frames
        // and then fails over the 6.
        return words.requireEnd();
    }
    throw ArgumentError(fmt::format("\"{}\" is not a script command", name));
}

}  // namespace trx

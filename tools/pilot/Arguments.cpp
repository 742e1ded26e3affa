/*
 * Parses by taking words out of one list: what a call finds, it erases, so later calls see only
 * the rest. Options may stand anywhere, while plain words are taken in order. After the last call,
 * requireEnd() complains of whatever nobody took.
 */
#include "pilot/Arguments.hpp"

#include "platform/core/Numbers.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace trx {

namespace {

// An option that is not a listed switch is presumed to own the next word; one written with "="
// carries its value itself.
bool takesValue(std::string_view option) {
    constexpr std::string_view switches[] = {"--draw", "--fullscreen", "--help", "--version"};
    return option.find('=') == option.npos && std::ranges::count(switches, option) == 0;
}

double toNumber(const std::string& text, std::string_view what) {
    const auto number = parseNumber(text);
    if (!number || !std::isfinite(*number)) throw ArgumentError(fmt::format("{}: \"{}\" is not a number", what, text));
    return *number;
}

int toCount(const std::string& text, std::string_view what) {
    const double number = toNumber(text, what);
    // An int can equal neither 2.5 nor 3e9, so the comparison refuses fractions and numbers out of
    // range alike.
    if (number < 0 || number != toInt32(number))
        throw ArgumentError(fmt::format("{}: \"{}\" is not a count", what, text));
    return toInt32(number);
}

}  // namespace

std::string Arguments::word(std::string_view what) {
    // Options are stepped over but stay in the list. In "--frames 90 flat" the index goes from 0
    // to 2 and "flat" is taken.
    std::size_t index = 0;
    while (index < _words.size() && _words[index].starts_with("--")) index += takesValue(_words[index]) ? 2 : 1;
    if (index >= _words.size()) throw ArgumentError(fmt::format("{} is missing", what));
    std::string word = std::move(_words[index]);
    _words.erase(_words.begin() + index);
    return word;
}

double Arguments::number(std::string_view what) {
    return toNumber(word(what), what);
}

int Arguments::count(std::string_view what) {
    return toCount(word(what), what);
}

std::optional<std::string> Arguments::option(std::string_view name) {
    const auto place = std::ranges::find(_words, name);
    if (place == _words.end()) return std::nullopt;
    if (place + 1 == _words.end()) throw ArgumentError(fmt::format("{} needs a value", name));
    // Only the first occurrence goes; a repeated option stays in the list. flag() erases every
    // occurrence.
    std::string value = std::move(place[1]);
    _words.erase(place, place + 2);
    return value;
}

int Arguments::countOption(std::string_view name, int fallback) {
    const auto value = option(name);
    return value ? toCount(*value, name) : fallback;
}

bool Arguments::flag(std::string_view name) {
    return std::erase(_words, name) > 0;
}

std::optional<HarnessOptions> Arguments::harnessOptions() {
    HarnessOptions options;
    options.seed = countOption("--seed", 1);
    options.drawEveryFrame = flag("--draw");
    // Hands over all the words left and empties the list, so --seed and --draw have to be taken
    // out before.
    const auto launch = parseLaunchOptions(std::exchange(_words, {}));
    if (!launch) return std::nullopt;
    options.launch = *launch;
    return options;
}

void Arguments::requireEnd() const {
    if (!empty()) throw ArgumentError(fmt::format("\"{}\" was not expected", _words.front()));
}

}  // namespace trx

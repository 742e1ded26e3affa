/*
 * Turns dynamic values into text, copies and counts their members, and makes scrambled or random
 * strings and numbers. Both printing methods read their input through propertiesOf(), which lets a
 * list pass for a map keyed by index, and write values with textForm(). The fast random methods
 * share one seed in a singleton, and fastRandom() moves it on by one step per call.
 */
#include "kelve/utils/Utils.hpp"

#include "kelve/utils/FastRandom.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Singleton.hpp"

#include <algorithm>

namespace trx {
namespace {

constexpr std::string_view plainAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// Never change this: the players' vehicle locks are saved under keys made with it.
constexpr std::string_view mixedAlphabet = "mUk5Z1EqatyliD92vOwWsFCRV7QMrbNH6YohKXSJTp3ABfcnG4LxgI0edPzj8u";
// Both alphabets must hold the same characters equally often. Together with the distinct
// characters of the plain one, this makes the replacement one-to-one, so two different texts of
// letters and digits cannot scramble to the same key.
static_assert(std::is_permutation(plainAlphabet.begin(), plainAlphabet.end(), mixedAlphabet.begin(),
                                  mixedAlphabet.end()));

constexpr double largestState = 4294967295.0;

struct SharedGenerator {
    // Drawn once, when the singleton is first used; after that the seed changes through
    // fastRandom() or through the reference from fastrandomseed().
    std::uint32_t seed = toUint32(randomUnit() * largestState);
};

/// A map's members, or a list's items under their indices.
std::vector<ValueMap::Member> propertiesOf(const Value& object) {
    if (object.isMap()) return {object.members().begin(), object.members().end()};
    std::vector<ValueMap::Member> properties;
    if (object.isList()) {
        // The size before the insertion is the item's index, so the keys run "0", "1", "2". A
        // value that is neither map nor list has no properties.
        for (const Value& item : object.items()) properties.emplace_back(std::to_string(properties.size()), item);
    }
    return properties;
}

// Nested lists are joined without brackets: [1, [2, 3]] becomes "1,2,3". Maps are not unfolded.
std::string textForm(const Value& value) {
    if (value.isNone()) return "null";
    if (value.isFlag()) return value.flag() ? "true" : "false";
    if (value.isNumber()) return toText(value.number());
    if (value.isText()) return value.text();
    if (!value.isList()) return "[object Object]";

    std::string text;
    const char* separator = "";
    // exchange() returns the old separator, which is empty for the first item and a comma from
    // then on.
    for (const Value& item : value.items()) text += std::exchange(separator, ",") + textForm(item);
    return text;
}

std::string propertyLines(const Value& object, const std::string& offset, bool deepScan) {
    std::string lines;
    for (const auto& [key, value] : propertiesOf(object)) {
        lines += offset + key + "=";
        if (deepScan && value.isList()) {
            lines += "[\n";
            // Each item is printed by its own members, three tabs deeper, and lists inside it
            // unfold as well. An item without members, such as a number, adds no line.
            for (const Value& item : value.items()) lines += propertyLines(item, offset + "\t\t\t", true);
            lines += offset + "\t\t]";
        } else {
            lines += textForm(value);
        }
        lines += "\n";
    }
    return lines;
}

}  // namespace

void Utils::mergeObjectProperties(const Value& destination, const Value& source) {
    if (!destination.isMap() || !source.isMap()) return;
    // A key that both maps hold takes the source's value. The destination's map is changed in
    // place, although the handle to it is const.
    for (const auto& [key, value] : source.members()) destination.members().set(key, value);
}

int Utils::objectPropertyCount(const Value& object) {
    if (object.isMap()) return static_cast<int>(object.members().size());
    return object.isList() ? static_cast<int>(object.items().size()) : 0;
}

std::string Utils::printObjectPropsInLine(const Value& object) {
    std::string text = "{";
    const char* separator = "";
    for (const auto& [key, value] : propertiesOf(object)) {
        text += std::exchange(separator, ", ") + key + "=" + textForm(value);
    }
    return text + "}";
}

std::string Utils::printObjectProperties(const Value& object, const std::string& offset, bool deepScan) {
    return "Properties:\n" + propertyLines(object, offset, deepScan);
}

int Utils::numOfDigitsInInteger(int number) {
    int digits = 1;
    // 1234 shrinks to 123, 12 and 1, which counts 4 digits. Numbers below 10 skip the loop.
    for (; number >= 10; number /= 10) ++digits;
    return digits;
}

std::string Utils::numberToString(double number) {
    return std::to_string(toInt32(number));
}

std::string Utils::scrambleString(std::string_view text) {
    std::string scrambled;
    for (const char character : text) {
        // The position in one alphabet picks the character in the other: "a-b" becomes "mU", as
        // the hyphen is not found.
        const auto index = plainAlphabet.find(character);
        if (index != std::string_view::npos) scrambled += mixedAlphabet[index];
    }
    return scrambled;
}

std::string Utils::generateRandomString(double length) {
    std::string text;
    // The product is cut to an index from 0 to 61, provided randomUnit() stays below 1. A length
    // of 2.5 runs for i = 0, 1 and 2; zero or a negative length gives an empty text.
    for (int i = 0; i < length; ++i) text += plainAlphabet[toInt32(randomUnit() * plainAlphabet.size())];
    return text;
}

Value Utils::stringVectorToArray(const std::vector<std::string>& texts) {
    return Value::list(ValueList(texts.begin(), texts.end()));
}

std::uint32_t& Utils::fastrandomseed() {
    return singleton<SharedGenerator>().seed;
}

double Utils::fastRandom() {
    // The next seed is stored and the old one passed on. fastRandomSeed() steps the old one
    // itself, so the number returned corresponds to the seed just stored.
    return fastRandomSeed(std::exchange(fastrandomseed(), getNextFRSeed(fastrandomseed())));
}

double Utils::fastRandomSeed(std::uint32_t seed) {
    // The seed is stepped before it is scaled, so the same seed gives the same number, and the
    // shared generator is not touched.
    return getNextFRSeed(seed) * (1 / largestState);
}

std::uint32_t Utils::getNextFRSeed(std::uint32_t seed) {
    return FastRandom::fastRandNextSeed(seed);
}

}  // namespace trx

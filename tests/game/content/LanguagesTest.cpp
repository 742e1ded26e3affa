/*
 * Checks translations against the English texts and the display font, with one run of both tests
 * for each locale listed at the end. textsOf() turns a locale file into a map; one test compares
 * it key by key, the other decodes its texts to find missing glyphs.
 */
#include "game/assets/EmbeddedFonts.hpp"
#include "platform/core/Strings.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/text/FontFace.hpp"
#include "platform/text/FontLibrary.hpp"

#include <gmock/gmock.h>

#include <clocale>
#include <cuchar>
#include <map>
#include <set>

namespace trx {
namespace {

using Texts = std::map<std::string, std::string>;

Texts textsOf(const std::string& locale) {
    Texts texts;
    for (const std::string& line : split(AppFolder::getInstance().read("locale/" + locale + "/locale.txt"), '\n')) {
        const std::vector<std::string> sides = split(line, '=');
        EXPECT_LE(sides.size(), 2U) << "the rest of the line would be lost: " << line;
        // Lines without a '=' are passed over, and of two equal keys the later wins.
        if (sides.size() > 1) texts[std::string(trimmed(sides[0]))] = trimmed(sides[1]);
    }
    return texts;
}

// Repeats count but order does not, so a translation may move its placeholders. Three characters
// are taken from each opening brace, as in {0}.
std::multiset<std::string> placeholdersOf(const std::string& text) {
    std::multiset<std::string> found;
    for (auto at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        found.insert(text.substr(at, 3));
    return found;
}

class Language : public testing::TestWithParam<const char*> {};

TEST_P(Language, HasEveryEnglishKeyWithItsPlaceholders) {
    Texts texts = textsOf(GetParam());
    for (const auto& [key, english] : textsOf("en-US")) {
        // A missing key gives an empty string here, so it fails just as an empty text does.
        EXPECT_NE(texts[key], "") << key;
        EXPECT_EQ(placeholdersOf(texts[key]), placeholdersOf(english)) << key;
    }
}

TEST_P(Language, NeedsNoGlyphThatTheDisplayFontLacks) {
    FontLibrary& fonts = FontLibrary::getInstance();
    fonts.registerFont("display", {EmbeddedFonts::PoetsenOneClass.begin(), EmbeddedFonts::PoetsenOneClass.end()});
    const FontFace& lastResort = fonts.mainFace({.font = "unknown"});
    // Makes sure that a character the display font lacks leads to this very face, since the loop
    // below compares against it.
    ASSERT_EQ(&fonts.faceFor({.font = "display"}, U'★'), &lastResort);

    // mbrtoc32 decodes by the C locale in force, so this has to come first.
    ASSERT_TRUE(std::setlocale(LC_CTYPE, "C.UTF-8"));
    for (const auto& [key, text] : textsOf(GetParam())) {
        std::mbstate_t state{};
        for (std::size_t at = 0; at < text.size();) {
            char32_t character = 0;
            const std::size_t length = std::mbrtoc32(&character, &text[at], text.size() - at, &state);
            // Errors come back as huge values, and a null character as 0, with which the loop
            // would never advance.
            ASSERT_TRUE(length >= 1 && length <= 4) << key << " is not UTF-8";
            const FontFace& face = fonts.faceFor({.font = "display"}, character);
            EXPECT_TRUE(face.has(character) && &face != &lastResort) << key << ": " << text.substr(at, length);
            at += length;
        }
    }
}

// A new locale is tested only once its folder name is added here.
INSTANTIATE_TEST_SUITE_P(All, Language, testing::Values("en-US", "de-DE", "es-ES", "fr-FR", "pt-BR", "cs-CZ"));

}  // namespace
}  // namespace trx

/*
 * Covers the way from a language tag to a displayed text. Identifiers are parsed and shortened
 * step by step, preferences are matched against the available locales, and a manager loads text
 * files and searches them along a chain of locales. Loading goes on over several frames, so the
 * manager's tests let time pass with settle before they look at the results.
 */
#include "harness/support/TemporaryFolder.hpp"
#include "kelve/utils/locale/LocaleId.hpp"
#include "kelve/utils/locale/LocaleManagerForMobile.hpp"
#include "kelve/utils/locale/LocaleUtil.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/FrameLoop.hpp"

#include <gmock/gmock.h>

namespace trx {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

TEST(LocaleId, ParsesAndClimbsThroughItsParents) {
    // Each row lists the full identifier and then its parents. A missing script or region is
    // filled in where known, so en-US begins as en_latn_us. Extension keys are sorted, with zz
    // after aa, and the single letter b is dropped. A tag such as i-old stays whole.
    const std::pair<const char*, Texts> cases[] = {
        {"en-US", {"en_latn_us", "en_us", "en"}},
        {"zh", {"zh"}},
        {"zh-TW", {"zh_hant_tw", "zh_hant", "zh_tw"}},
        {"es-419", {"es_419_latn_es", "es_419_es", "es_419", "es"}},
        {"sr-Cyrl", {"sr_cyrl_cs", "sr_cyrl", "sr_cs"}},
        {"pa_PK", {"pa_guru_pk", "pa_pk", "pa"}},
        {"qq-DE-1996--u-zz-aa-b-x-k",
         {"qq_de_1996_u_aa_zz_x_k", "qq_de_1996_u_aa_zz", "qq_de_1996_u_aa", "qq_de_1996", "qq_de"}},
        {"i-old", {"i-old"}},
        {"", {""}},
    };
    for (const auto& [tag, expected] : cases) {
        LocaleId id = LocaleId::fromString(tag);
        // Climbing changes the identifier in place and returns false at the top, which ends the
        // loop.
        Texts line{id.toString()};
        while (id.transformToParent()) line.push_back(id.toString());
        EXPECT_EQ(line, expected);
    }
}

TEST(LocaleUtil, TakesTheMatchThenAncestorsThenSiblings) {
    const auto sort = LocaleUtil::sortLanguagesByPreference;
    // de-AT climbs to its parent de, and the fallback en-US comes after it.
    EXPECT_THAT(sort({"en-US", "de"}, {"de-AT"}, "en-US", false), ElementsAre("de", "en-US"));
    EXPECT_THAT(sort({"en-US", "de"}, {"fr-FR"}, "en-US", false), ElementsAre("en-US"));
    // Neither entry is an ancestor of en-AU, yet both are found as relatives in the same language.
    EXPECT_THAT(sort({"en-GB", "en-US"}, {"en-AU"}, "en-US", false), ElementsAre("en-US", "en-GB"));
    // Case and separator do not matter for matching, but the result keeps the spelling it was
    // given. The last argument also appends locales that nobody asked for.
    EXPECT_THAT(sort({"de", "pt_br"}, {"PT-PT"}, "", true), ElementsAre("pt_br", "de"));
    EXPECT_THAT(sort({"de"}, {}, "", false), ElementsAre());
}

class LocaleManagerTest : public testing::Test, public Owner {
protected:
    LocaleManagerTest() {
        AppFolder::getInstance().setRoot(assets.path());
        // Packs the edge cases into one file: a byte order mark, a Windows line end, a second
        // equals sign, a comment, an empty value and a key given twice, of which the later one
        // counts.
        assets.write("locale/A/locale.txt",
                     "\xEF\xBB\xBFK = v = lost\r\n# comment\nTWO = \\na\\nb\nEMPTY=\nP=old\nP={1}{0}{1}{2}");
        assets.write("locale/B/locale.txt", "EMPTY=hidden\nONLY=b\\nc");
        assets.write("locale/stray.txt", "");
    }

    // Advances the clock together with the frame loop, 20 frames of 16 ms.
    static void settle() {
        for (int frame = 0; frame < 20; ++frame) {
            Clock::getInstance().advance(16);
            FrameLoop::getInstance().runFrame(0.016);
        }
    }

    TemporaryFolder assets;
    Ref<LocaleManager> manager = make<LocaleManagerForMobile>();
};

TEST_F(LocaleManagerTest, ParsesFilesAndSearchesOnlyTheChain) {
    EXPECT_THAT(LocaleManagerForMobile::getLocalesAvailableInPackage(), ElementsAre("A", "B"));
    // The third field turns on escapes: in A a written \n becomes a line break, in B it stays two
    // characters.
    manager->addRequiredBundles({{"A", "locale", true}, {"B", "locale", false}}, {this, [] {}});
    EXPECT_FALSE(manager->requiredBundlesReady());
    settle();
    EXPECT_TRUE(manager->requiredBundlesReady());
    // The bundles are loaded, but without a chosen locale there is no chain to search.
    EXPECT_EQ(manager->getString("locale", "K"), "");

    EXPECT_FALSE(manager->setLocale("C"));
    // Setting B and then A puts A ahead of B. EMPTY is therefore A's empty text and does not fall
    // through, while ONLY is found in B.
    EXPECT_TRUE(manager->setLocale("B") && manager->setLocale("A"));
    const std::pair<const char*, const char*> cases[] = {
        {"K", "v"}, {"TWO", "a\nb"}, {"EMPTY", ""}, {"ONLY", "b\\nc"}, {"P", "yxy{2}"}};
    for (const auto& [key, text] : cases) EXPECT_EQ(manager->getString("locale", key, {"x", "y"}), text);
    EXPECT_EQ(manager->getLocaleString("B", "locale", "EMPTY"), "hidden");
}

TEST_F(LocaleManagerTest, AGroupOvertakesWaitingRequestsAndReportsOnceBeforeItsLastSignal) {
    Texts notes;
    manager->onBundleLoaded_Sig.add(this, [&](const std::string& locale) { notes.push_back("read " + locale); });
    manager->addBundle("A", "locale");
    manager->addBundle("A", "locale", false,
                       {this, [&](auto&, auto&, bool ok) { notes.push_back(ok ? "held" : "?"); }});
    // The group passes the second request for A, which is still waiting. The missing file emits no
    // signal but makes the group incomplete, and the group reports before the signal of B, its
    // last bundle.
    manager->addRequiredBundles({{"missing", "locale"}, {"B", "locale"}},
                                {this, [&](bool success) { notes.push_back(success ? "complete" : "incomplete"); }});
    EXPECT_THAT(notes, ElementsAre());
    settle();
    // The second request for A finds the bundle already held, so it is not read again.
    EXPECT_THAT(notes, ElementsAre("read A", "incomplete", "read B", "held"));
    EXPECT_THAT(manager->loadedLocales(), ElementsAre("A", "B"));
    EXPECT_FALSE(manager->requiredBundlesReady());
}

}  // namespace
}  // namespace trx

/*
 * Feeds hundreds of damaged copies of a sound file to the settings loader and to the atlas parser.
 * A copy must either be read into values that keep the rules checked here, or be refused with an
 * IOError that prints as one line naming the file. Both tests share one loop, which seeds the
 * mutator with the number of the copy and counts the refusals.
 */
#include "platform/core/Errors.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/runtime/Device.hpp"
#include "platform/runtime/Settings.hpp"
#include "support/CapturedStderr.hpp"
#include "support/Mutator.hpp"
#include "support/RuntimeFixture.hpp"

namespace trx {
namespace {

class DamagedFiles : public RuntimeFixture {
protected:
    DamagedFiles() : RuntimeFixture({320, 200}) {}

    /// Each damaged copy of `sound` is either read, or refused in one line that names the file.
    template <class Reader>
    static void readDamagedCopies(const std::string& sound, const char* fileName, Reader read) {
        constexpr int copies = 600;
        // The undamaged text goes first and outside the try block, so a reader that refuses
        // everything fails here instead of looking strict.
        read(sound);
        int refused = 0;
        // Stops at the first failure, whose trace holds the seed. The counts below may then fail
        // as well: after a failure at seed 10, at most 11 copies were tried.
        for (int seed = 0; seed < copies && !HasFailure(); ++seed) {
            SCOPED_TRACE(seed);
            try {
                read(Mutator(seed, jsonTokens()).mutated(sound, 1 + seed % 2));
            } catch (const IOError& error) {
                ++refused;
                EXPECT_THAT(stderrOf([&] { printProblem(error.what()); }), IsOneLineAbout(fileName));
            }
        }
        // Between 301 and 599 of the 600 copies must be refused, so both outcomes are known to
        // have been exercised.
        EXPECT_GT(refused, copies / 2);
        EXPECT_LT(refused, copies);
    }
};

TEST_F(DamagedFiles, SettingsAreUsableOrRefused) {
    const std::string sound = R"({"analyticsId": "id", "links": {"web": "page"},
        "adverts": {"bannerUnitId": "banner", "interstitialUnitId": "full"},
        "partnerApps": [{"promoId": "p", "reward": 5, "currency": "ruby", "title": "T", "packageId": "org.t",
                         "saveId": "_t", "thumbnail": "shop_app_1"}]})";
    readDamagedCopies(sound, "settings.json", [this](const std::string& text) {
        const Settings settings = Settings::load(dataFolder.write("settings.json", text));
        EXPECT_NE(settings.adverts.bannerUnitId, "");
        EXPECT_NE(settings.adverts.interstitialUnitId, "");
        for (const PartnerApp& app : settings.partnerApps) {
            EXPECT_GE(app.reward, 0);
            EXPECT_THAT(app.currency, testing::AnyOf("coin", "ruby"));
            EXPECT_TRUE(Device::isAppId(app.packageId)) << app.packageId;
        }
    });
}

TEST_F(DamagedFiles, AtlasRegionsHaveAnAreaWithinThePictureOrAreRefused) {
    const std::string sound = R"({"frames": {"coin": {"x": 2, "y": 2, "w": 20, "h": 20},
                                             "can": {"x": 24, "y": 2, "w": 38, "h": 60}}})";
    const auto picture = Texture::fromBitmap(Bitmap(64, 64));
    readDamagedCopies(sound, "menu.json", [&](const std::string& text) {
        // A new atlas for each copy, so that no region of an earlier copy is measured again.
        const auto atlas = make<TextureAtlas>(picture);
        atlas->addRegions(text, "menu.json");
        for (const Texture* region : atlas->getTextures("")) {
            // Written as one positive condition because a side that is not a number fails both
            // comparisons.
            for (const double side : {region->width(), region->height()}) EXPECT_TRUE(side >= 1 && side <= 64) << side;
        }
    });
}

}  // namespace
}  // namespace trx

#include "kelve/assets/AAssets.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/core/MissingContent.hpp"
#include "platform/display/Texture.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "support/RuntimeFixture.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace trx {
namespace {

using testing::ElementsAre;

class ProbingAssets : public AAssets {
    void enqueueExternalAssets(double) override {
        assetManager().setTextureRepeat(true);
        safeEnqueueExternalAssets("", {"absent", "FSR_0p44_a_b", "broken", "sheet"}, ".png");
        safeEnqueueExternalAssets("", {"sheet"}, ".json");
        safeEnqueueExternalAssets("", {}, ".ogg");
    }
};

using AssetLoading = RuntimeFixture;

TEST_F(AssetLoading, LoadsWhatIsThereAndGoesOnPastWhatIsNot) {
    const std::string root = runtime().dataFolder();
    AppFolder::getInstance().setRoot(root);
    const std::string png = Bitmap(100, 100, Pixel::of(0xFF0000)).encodePng();
    std::ofstream(root + "/FSR_0p44_a_b.png") << png;
    std::ofstream(root + "/broken.png") << png.substr(0, 40);
    std::ofstream(root + "/sheet.png") << png;
    std::ofstream(root + "/sheet.json") << R"({"frames": {"tile": {"x": 0, "y": 0, "w": 8, "h": 6}}})";

    std::vector<double> progress;
    const auto note = [&](double ratio) {
        progress.push_back(ratio);
        EXPECT_EQ(AAssets::getTexture("tile") != nullptr, ratio == 1);
    };
    make<ProbingAssets>()->init(1, false, {this, note});
    skip(20);

    ASSERT_THAT(progress, testing::Contains(1.0).Times(1));
    EXPECT_EQ(AAssets::getTexture("a_b")->width(), 227);
    EXPECT_TRUE(AAssets::getTexture("a_b")->repeats());
    EXPECT_EQ(AAssets::getTexture("tile")->height(), 6);
    EXPECT_NE(AAssets::getAtlas("sheet"), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre(testing::Field(&UncaughtError::message, testing::HasSubstr("broken.png"))));

    for (const char* name : {"broken", "", "broken"}) EXPECT_EQ(AAssets::getTexture(name), nullptr);
    EXPECT_THAT(MissingContent::names(), ElementsAre("broken"));
}

}  // namespace
}  // namespace trx

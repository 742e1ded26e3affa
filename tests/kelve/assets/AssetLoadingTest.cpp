#include "kelve/assets/AAssets.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/assets/OnDemandTexture.hpp"
#include "platform/core/MissingContent.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "support/RuntimeFixture.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <thread>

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

TEST_F(AssetLoading, LargePicturesStayWhileTheyFitAndThoseUsedLongestAgoGoFirst) {
    // Of 10 MB each: two fit in what is kept, three do not.
    const auto large = [&](const std::string& name, Color color, std::size_t bytes = std::string::npos) {
        std::ofstream(dataFolder / name) << Bitmap(2400, 1800, Pixel::of(color)).encodePng().substr(0, bytes);
        return OnDemandTexture::ifLarge({dataFolder / name, 0.75}, {});
    };
    const Ref<Texture> red = large("red.png", 0xFF0000), blue = large("blue.png", 0x0000FF),
                       green = large("green.png", 0x00FF00);
    const auto image = Stage::getInstance().addChild(make<Image>(red));
    EXPECT_EQ(image->width(), 1800);
    EXPECT_EQ(red->handle(), 0U);

    const auto show = [&](const Ref<Texture>& shown, Color color) {
        image->setVisible(false);
        skip(2);
        image->setVisible(true);
        image->setTexture(shown);
        EXPECT_EQ(snapshot().at(9, 9), color);
    };
    show(red, 0xFF0000);
    show(blue, 0x0000FF);
    EXPECT_NE(red->handle(), 0U);
    green->prepare();  // read beside the frame, and taken when first drawn
    EXPECT_EQ(green->handle(), 0U);
    show(green, 0x00FF00);
    EXPECT_EQ(red->handle(), 0U);
    EXPECT_NE(blue->handle(), 0U);
    show(red, 0xFF0000);
    EXPECT_EQ(blue->handle(), 0U);
    EXPECT_NE(green->handle(), 0U);

    // One that is asked for, by what is about to show it, stays though it was drawn longest ago.
    image->setVisible(false);
    skip(2);
    green->prepare();
    image->setVisible(true);
    image->setTexture(blue);
    EXPECT_EQ(snapshot().at(9, 9), 0x0000FF);
    EXPECT_NE(green->handle(), 0U);
    EXPECT_EQ(red->handle(), 0U);

    // What a screen that was left drew goes, unless the one that follows asks for it too.
    OnDemandTexture::forgetUses();
    blue->prepare();
    OnDemandTexture::dropUnusedSince(FrameLoop::getInstance().frameCount());
    EXPECT_EQ(green->handle(), 0U);
    EXPECT_NE(blue->handle(), 0U);
    EXPECT_EQ(snapshot().at(9, 9), 0x0000FF);

    const Ref<Texture> cut = large("cut.png", 0x00FF00, 60);
    cut->prepare();
    image->setTexture(cut);
    step(3);
    EXPECT_THAT(takeErrors(), ElementsAre(testing::Field(&UncaughtError::message, testing::HasSubstr("cut.png"))));
}

TEST_F(AssetLoading, APictureAskedForAheadReachesTheGpuBeforeItIsDrawnAndWholeWhenItIsDrawn) {
    // Read at 0.75: 1800x1350 pixels, red above blue, more than one frame sends.
    Bitmap halves(2400, 1800, Pixel::of(0xFF0000));
    for (int y = 900; y < 1800; ++y) {
        for (int x = 0; x < 2400; ++x) halves.at(x, y) = Pixel::of(0x0000FF);
    }
    const auto ahead = [&](const std::string& name) {
        std::ofstream(dataFolder / name) << halves.encodePng();
        const Ref<Texture> texture = OnDemandTexture::ifLarge({dataFolder / name, 0.75}, {});
        texture->prepare();
        // Its reading takes a second or so of a thread's time under the sanitizers, and more on a loaded machine.
        const auto start = std::chrono::steady_clock::now();
        while (texture->handle() == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
            skip(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_NE(texture->handle(), 0U) << name << " is sent though nothing draws it";
        return texture;
    };

    // Drawn in the frame after its first strip was sent, it shows its last rows too.
    const Ref<Texture> drawn = ahead("drawn.png");
    const auto image = Stage::getInstance().addChild(make<Image>(drawn));
    image->setScale(0.25);  // 450x337 points, 675x506 pixels
    const Snapshot picture = snapshot();
    EXPECT_EQ(picture.at(9, 9), 0xFF0000U);
    EXPECT_EQ(picture.at(9, 500), 0x0000FFU);

    // One sent for the screen that follows outlives the change to it undrawn, as a reading would, and goes at the
    // next; one that was drawn goes at the change, unless asked for again.
    const Ref<Texture> undrawn = ahead("undrawn.png");
    image->removeFromParent();
    for (int change = 1; change <= 2; ++change) {
        OnDemandTexture::forgetUses();
        skip(1);
        OnDemandTexture::dropUnusedSince(FrameLoop::getInstance().frameCount());
        EXPECT_EQ(drawn->handle(), 0U);
        EXPECT_EQ(undrawn->handle() != 0, change == 1) << "change " << change;
    }
}

TEST_F(AssetLoading, PicturesAskedForInTurnAreReadOneAfterAnotherAndNeverBesideAnother) {
    // 1200x900 pixels each, which take two frames to send, or more in strips.
    const auto large = [&](const std::string& name, Color color, Color bottom = 0) {
        Bitmap bitmap(1200, 900, Pixel::of(color));
        if (bottom != 0) bitmap.draw(Bitmap(1200, 450, Pixel::of(bottom)), 0, 450);
        std::ofstream(dataFolder / name) << bitmap.encodePng();
        return OnDemandTexture::ifLarge({dataFolder / name}, {});
    };
    const std::vector<std::pair<std::string, Ref<Texture>>> pictures{
        {"first", large("first.png", 0xFF0000, 0x0000FF)},
        {"second", large("second.png", 0x00FF00)},
        {"shown", large("shown.png", 0x0000FF)},
    };
    const Ref<Texture> unwanted = large("unwanted.png", 0xFFFF00);
    pictures[0].second->prepareInTurn();
    unwanted->prepareInTurn();
    pictures[1].second->prepareInTurn();
    pictures[2].second->prepare();  // asked for after them, by what is about to show it
    unwanted->putAway();

    std::vector<std::string> arrived;
    for (int frame = 0; frame < 3000 && arrived.size() < pictures.size(); ++frame) {
        ASSERT_LE(OnDemandTexture::onTheirWay(), 1)
            << "frame " << frame << ", after " << testing::PrintToString(arrived);
        for (const auto& [name, texture] : pictures) {
            if (texture->handle() != 0 && std::ranges::count(arrived, name) == 0) arrived.push_back(name);
        }
        skip(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_THAT(arrived, ElementsAre("shown", "first", "second"));
    skip(30);
    EXPECT_EQ(unwanted->handle(), 0U);

    // What came in strips shows whole.
    const auto image = Stage::getInstance().addChild(make<Image>(pictures[0].second));
    image->setScale(0.5);  // 600x450 points, 900x675 pixels
    const Snapshot picture = snapshot();
    EXPECT_EQ(picture.at(9, 9), 0xFF0000U);
    EXPECT_EQ(picture.at(9, 660), 0x0000FFU);
    image->removeFromParent();

    // One drawn before its turn shows in that frame.
    const Ref<Texture> ahead = large("ahead.png", 0x00FFFF), waiting = large("waiting.png", 0xFF00FF);
    ahead->prepare();
    waiting->prepareInTurn();
    Stage::getInstance().addChild(make<Image>(waiting));
    EXPECT_EQ(snapshot().at(9, 9), 0xFF00FFU);
}

}  // namespace
}  // namespace trx

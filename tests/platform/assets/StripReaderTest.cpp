#include "harness/support/TemporaryFolder.hpp"
#include "platform/assets/StripReader.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace trx {
namespace {

/// Every pixel different from its neighbours, with alpha, so that a row out of place or a colour changed shows.
Bitmap pattern(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto alpha = static_cast<std::uint8_t>(128 + (x + 3 * y) % 128);
            bitmap.at(x, y) = {static_cast<std::uint8_t>(x * alpha / 255 % alpha), static_cast<std::uint8_t>(y % alpha),
                               static_cast<std::uint8_t>((x ^ y) % alpha), alpha};
        }
    }
    return bitmap;
}

/// All strips, laid one under the other, and the height of the tallest.
std::pair<Bitmap, int> readAll(StripReader& reader, int width, int height) {
    Bitmap whole(width, height);
    int row = 0, tallest = 0;
    for (Bitmap strip = reader.takeStrip(); !strip.empty(); strip = reader.takeStrip()) {
        EXPECT_EQ(strip.width(), width);
        EXPECT_LE(row + strip.height(), height);
        if (row + strip.height() > height) break;
        whole.draw(strip, 0, row);
        row += strip.height();
        tallest = std::max(tallest, strip.height());
    }
    EXPECT_EQ(row, height);
    return {whole, tallest};
}

TEST(StripReader, HandsOverThePixelsThatDecodingTheWholeFileGives) {
    const TemporaryFolder folder;
    const Bitmap source = pattern(700, 500);
    const std::string png = folder.write("picture.png", source.encodePng());
    const std::string jpeg = folder.write("picture.jpg", source.encodeJpeg(90));

    struct Case {
        std::string path;
        double resampleRatio;
        double aheadBytes;
        int tallestStrip;  // rows
    };
    // Half a megabyte a strip where little is held ahead; one strip otherwise, and for what is not read row by row.
    for (const auto& [path, ratio, ahead, tallest] :
         std::vector<Case>{{png, 1, 1.1e6, 187}, {png, 1, 1e9, 500}, {png, 0.5, 1.1e6, 250}, {jpeg, 1, 1.1e6, 500}}) {
        const PictureFile file{path, ratio};
        const Bitmap expected = file.read();
        StripReader reader(file, ahead);
        const auto [whole, tallestRead] = readAll(reader, expected.width(), expected.height());
        EXPECT_EQ(tallestRead, tallest) << path << " at " << ratio;
        EXPECT_TRUE(std::ranges::equal(whole.pixels(), expected.pixels())) << path << " at " << ratio;
        EXPECT_TRUE(reader.ready());
        EXPECT_TRUE(reader.takeStrip().empty());
    }
}

TEST(StripReader, ACutFileGivesTheRowsBeforeTheCutAndThenAnErrorThatNamesIt) {
    const TemporaryFolder folder;
    const std::string png = pattern(700, 500).encodePng();
    const std::string path = folder.write("cut.png", png.substr(0, png.size() / 2));
    StripReader reader({path}, 1.1e6);
    int rows = 0;
    try {
        for (Bitmap strip = reader.takeStrip(); !strip.empty(); strip = reader.takeStrip()) rows += strip.height();
        ADD_FAILURE() << "no error after " << rows << " rows";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("cut.png"));
    }
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, 500);

    // One that is not taken up stops reading with the reader.
    StripReader dropped({folder.write("whole.png", png)}, 1.1e6);
}

}  // namespace
}  // namespace trx

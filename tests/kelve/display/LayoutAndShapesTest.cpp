/*
 * Lays out plain quads of chosen sizes, draws shapes on a small bitmap, and compares positions,
 * covered areas and pixels with exact numbers. The same quads pass through several layout calls in
 * a row, so a position has to be checked before the next call moves it.
 */
#include "kelve/utils/Align.hpp"
#include "kelve/utils/GridAlign.hpp"
#include "kelve/utils/RenderUtils.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/VectorShape.hpp"
#include "support/RuntimeFixture.hpp"

namespace trx {
namespace {

using LayoutAndShapes = RuntimeFixture;

std::vector<Ref<Quad>> boxes(std::initializer_list<Point> sizes) {
    std::vector<Ref<Quad>> result;
    for (const Point size : sizes) result.push_back(make<Quad>(size.x, size.y));
    return result;
}

TEST_F(LayoutAndShapes, AlignCutsItsTotalsAndHalvesDownwards) {
    const auto row = boxes({{30.6, 17}, {40.7, 12}});
    // The total drops fractions, 30 + 40 + 10 = 80, and the row starts at 100 - 80 / 2 = 60. The
    // second box still follows the full width: 60 + 30.6 + 10 = 100.6.
    EXPECT_EQ(Align::aroundMiddleOnX(100, row, 10), 80);
    EXPECT_EQ(row[0]->x(), 60);
    EXPECT_DOUBLE_EQ(row[1]->x(), 100.6);

    Align::horizontallyFromItem(row[1], row[0]);
    // Centring a height of 17 on one of 12 gives -2.5, rounded down to -3 unless the last argument
    // is false.
    EXPECT_EQ(row[0]->y(), -3);
    Align::horizontallyFromItem(row[1], {nullptr, row[0]}, false);
    EXPECT_EQ(row[0]->y(), -2.5);
}

TEST_F(LayoutAndShapes, GridsPlaceTheirItemsAndReportWhatTheyCover) {
    auto even = boxes({{50, 20}, {50, 20}, {50, 20}, {50, 20}});
    // An empty slot keeps its cell, so the third item still lands at 5 + 2 * (50 + 10) = 125.
    even[1] = nullptr;
    EXPECT_EQ(GridAlign::left2Right(even, 3, 5, 5, 10, 8), (Point{170, 48}));
    EXPECT_EQ(even[2]->position(), (Point{125, 5}));
    EXPECT_EQ(GridAlign::top2Bottom(even, 3, 5, 5, 10, 8), (Point{110, 76}));
    EXPECT_EQ(even[3]->position(), (Point{65, 5}));
    EXPECT_EQ(GridAlign::right2Left(even, 3, 0, 0, 10, 8), (Point{170, 48}));
    EXPECT_EQ(even[2]->position(), (Point{-170, 0}));

    const auto uneven = boxes({{10, 20}, {30, 40}, {20, 10}});
    EXPECT_EQ(GridAlign::left2RightIrregular(uneven, 3, 0, 0, 5, 0), (Point{70, 40}));
    // Items are centred across their line: (40 - 10) / 2 = 15.
    EXPECT_EQ(uneven[2]->position(), (Point{50, 15}));
    uneven[0]->alignPivot();
    EXPECT_EQ(GridAlign::top2BottomIrregular(uneven, 2, 0, 0, 5, 5), (Point{55, 65}));
    EXPECT_EQ(uneven[0]->bounds(), (Rectangle{10, 0, 10, 20}));
}

TEST_F(LayoutAndShapes, ShapesAreFilledStrokedAndCutOffAtTheEdges) {
    const Pixel green = Pixel::of(0x008000);
    const Pixel white = Pixel::of(0xFFFFFF);
    Bitmap bitmap(20, 20);
    VectorShape::circle({10, 10}, 10).fill(bitmap, green);
    EXPECT_EQ(bitmap.at(0, 0), Pixel{});
    // The stroke straddles the edge at 5, covering 4 to 6, and the part beyond the bitmap is cut
    // off.
    VectorShape::rectangle({5, 5, 30, 30}).stroke(bitmap, 2, white);
    EXPECT_EQ(bitmap.at(10, 4), white);
    EXPECT_EQ(bitmap.at(10, 6), green);

    const Point triangle[] = {{10.6, 5}, {30.2, 5}, {20, 25.9}};
    EXPECT_EQ(RenderUtils::getPolygonTextureOffset(triangle), (Point{10, 5}));
    EXPECT_EQ(RenderUtils::getPolygonTexture(triangle)->width(), 20);
}

}  // namespace
}  // namespace trx

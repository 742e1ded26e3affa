/*
 * Checks the generation of a track without a scene: the outline of the hills, the presets behind
 * it, and the coins, fuel cans and record signs placed on its sections. A section chain builds
 * outlines from settings, while the object generator is handed hand-made sections one after
 * another. That generator keeps state between sections, such as coins still waiting, so the order
 * of the calls is part of each expectation. Heights grow downwards, so a negative y lies above
 * zero.
 */
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/objects/terrain/QuarterCosineTerrainSettings.hpp"
#include "game/objects/terrain/TerrainPresets.hpp"
#include "game/objects/terrain/generation/CoinGenerator.hpp"
#include "game/objects/terrain/generation/QuarterCosineObjectGen.hpp"
#include "game/objects/terrain/generation/SectionChain.hpp"
#include "platform/core/Numbers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace trx {
namespace {

auto preset(const char* id) {
    return TerrainPresets::getTerrainSettings(id);
}

// Sets just the two ends; heights and everything else keep their defaults, which lets the tests
// state object positions as plain numbers.
Ref<SectionDescriptor> levelSection(int startX, int endX) {
    auto section = make<SectionDescriptor>();
    section->startX = startX;
    section->endX = endX;
    return section;
}

TEST(Outline, NoHillOfAnyTrackEverMoves) {
    const struct {
        const char* id;
        std::size_t points;
        Point last;
        double sumOfHeights;
    } tracks[] = {
        {TerrainPresets::DESERT_BASE, 4850, {200001.28571428565, -2938.019502717475}, -11071585.623887474},
        {TerrainPresets::STONE, 3320, {200439.06756756757, -1029.581416029384}, -2392899.0404569064},
        {TerrainPresets::LAVA, 16615, {200003, -1923}, -28287094.783212084},
        {TerrainPresets::SNOW, 5473, {200014.0, -605.7336582604477}, -2552659.224312875},
        {TerrainPresets::DESERT_SANDSTONE, 4081, {200195.58536585365, -237.46514636232533}, -3976836.035784217},
        {TerrainPresets::DESERT_CLAY, 5220, {200097.5, -2070.75086359353}, -11766965.588542106},
        {TerrainPresets::DESERT_CLAY2, 3323, {200027.44736842104, -804.2377910247992}, -2642327.539107163},
    };
    for (const auto& track : tracks) {
        SCOPED_TRACE(track.id);
        const Outline outline = SectionChain(preset(track.id)).outlineTo(200000);
        double sum = 0;
        // The sum covers the points between the ends: a change in one hill would alter it even if
        // the count and the last point stayed the same. It is compared exactly, so the points must
        // be added in this order.
        for (const Point point : outline) sum += point.y;
        EXPECT_EQ(outline.size(), track.points);
        EXPECT_EQ(outline.back(), track.last);
        EXPECT_EQ(sum, track.sumOfHeights);
    }
    // A level on a terrain that has no row above fails here, so a new terrain needs its outline
    // recorded as well.
    for (const LevelSettings* level : LevelPresets::getAllLevels()) {
        const auto recorded = [&](const auto& track) { return track.id == level->terrainSettingsName; };
        EXPECT_TRUE(std::ranges::any_of(tracks, recorded)) << level->ID << " has no recorded outline";
    }
    // These heights are written down to six decimals, hence a tolerance instead of the exact
    // comparison above.
    EXPECT_NEAR(SectionChain(preset(TerrainPresets::DESERT_CLAY)).outlineTo(20000).back().y, -210.535982, 1e-6);
    EXPECT_NEAR(SectionChain(preset(TerrainPresets::LAVA)).outlineTo(20000).back().y, -50.247113, 1e-6);
}

TEST(Outline, ComesBackTheSameFromItsRecipes) {
    SectionChain chain(preset(TerrainPresets::LAVA));
    const Outline first = chain.outlineTo(60000);
    // Compared inside EXPECT_TRUE so that a failure does not print two lists of points.
    EXPECT_TRUE(chain.outlineTo(60000) == first);
    // The second walk over the same stretch must not add vertices: there stays one fewer than
    // there are sections.
    EXPECT_EQ(std::ssize(chain.generator().getVerticles()), chain.size() - 1);
}

TEST(Outline, ATrackThatOnlyDescendsLevelsOutAtTheBottom) {
    const Outline outline = SectionChain(preset(TerrainPresets::DESERT_HILLS_BASE)).outlineTo(10000);
    // Zero is the lowest height, and a track that keeps falling has to stop exactly there.
    EXPECT_EQ(outline.back().y, 0);
}

TEST(Outline, ARespawnPointIsAlwaysASectionStart) {
    SectionChain chain(preset(TerrainPresets::SNOW));
    chain.outlineTo(6000);
    const auto& generator = chain.generator();
    const SectionDescriptor& newest = chain[chain.size() - 1];

    // In front of the first section there is nothing to go back to, so its start is given.
    EXPECT_EQ(generator.getNearestVerticle(10), (Point{2000, -500}));
    EXPECT_EQ(generator.getNearestVerticle(chain[3].startX), chain[3].start());
    // Nearest means the last start at or before x: half a unit short of section 3 the answer is
    // section 2, however close the next start is.
    EXPECT_EQ(generator.getNearestVerticle(chain[3].startX - 0.5), chain[2].start());
    EXPECT_EQ(generator.getNearestVerticle(newest.startX + 50), newest.start());
}

TEST(TerrainPresets, JoinABaseSetAndALocalSet) {
    const auto clay = preset(TerrainPresets::DESERT_CLAY);
    EXPECT_EQ(clay->baseSurfaceTextureName, "clay_surface");
    EXPECT_EQ(clay->massParticles.back(), "p_mass_dirt06");
    EXPECT_TRUE(clay->tutorial_arrows_enabled);
    EXPECT_EQ(clay->tGen_gasPositions.size(), 42u);
    EXPECT_EQ(clay->tGen_gasPositions[3], 39500);
    // A name may exist as a constant and still have no preset; the result is then null and not a
    // default.
    EXPECT_FALSE(preset(QuarterCosineTerrainSettings::FLAT_DESERT));
    EXPECT_EQ(QuarterCosineTerrainSettings("unknown").terrainRollingFriction, 0.3);
    EXPECT_FALSE(QuarterCosineTerrainSettings(QuarterCosineTerrainSettings::MAIN_SCREEN).spawnCollectibles);
}

TEST(Coins, ABatchIsSplitFromItsLargestPlentifulCoinDown) {
    // 74 holds 14 fives, which meets the minimum of 10 coins, and the remaining 4 becomes 3 + 1.
    // The result runs from small to large. A batch of 9 cannot give 10 coins even in ones, so it
    // gives none.
    std::vector<int> expected{1, 3};
    expected.insert(expected.end(), 14, 5);
    EXPECT_EQ(CoinGenerator::_getCoins(74, 10), expected);
    EXPECT_TRUE(CoinGenerator::_getCoins(9, 10).empty());
}

TEST(Coins, ThoseThatDoNotFitWaitForTheNextSection) {
    const auto settings = preset(TerrainPresets::DESERT_BASE);
    settings->tGen_coinsMin = settings->tGen_coinsMax = 12;
    QuarterCosineObjectGen generator(settings, {});
    const auto first = levelSection(1500, 1900), second = levelSection(1900, 2400);

    // Columns stand at 47, 140, 233 and 326; a fifth at 419 would leave the section, which is 400
    // long. Two rows of four take 8 of the 12 coins.
    ASSERT_EQ(generator.basicObjectGen(*first), 8);
    EXPECT_EQ(first->additionalObjects[7]->x, 1500 + 326);
    EXPECT_EQ(first->additionalObjects[7]->y, -200);
    // The 4 left over are few enough for a single row, so the second coin is in the second column,
    // at 47 + 93 = 140, and at the height of the lower row.
    ASSERT_EQ(generator.basicObjectGen(*second), 4);
    EXPECT_EQ(second->additionalObjects[1]->x, 1900 + 140);
    EXPECT_EQ(second->additionalObjects[1]->y, -130);
}

TEST(Coins, UpToEightWaitingLieInOneRowAndMoreInTwo) {
    for (const auto& [waiting, rows] : {std::pair{1, 1}, {8, 1}, {9, 2}, {12, 2}}) {
        SCOPED_TRACE(waiting);
        const auto settings = preset(TerrainPresets::DESERT_BASE);
        // As many coins of 1 as that.
        settings->tGen_coinsMin = settings->tGen_coinsMax = settings->tGen_minimumCoins = waiting;
        QuarterCosineObjectGen generator(settings, {});
        // Long enough to take the whole batch at once, so that no coin is left waiting.
        const auto section = levelSection(1500, 3000);
        ASSERT_EQ(generator.basicObjectGen(*section), waiting);

        std::set<int> columns, heights;
        for (const auto& coin : section->additionalObjects) {
            columns.insert(coin->x);
            heights.insert(coin->y);
        }
        EXPECT_EQ(std::ssize(heights), rows);
        // Rounded up, since an odd coin still opens a column: 9 coins in 2 rows need 5, and the
        // last stands at 47 + 93 * 4 = 419.
        EXPECT_EQ(std::ssize(columns), (waiting + rows - 1) / rows);
        EXPECT_EQ(*columns.rbegin(), 1500 + 47 + 93 * ((waiting - 1) / rows));
    }
}

TEST(FuelCans, GoOnBeyondTheirListAndTheLocatorFollows) {
    const auto settings = preset(TerrainPresets::DESERT_BASE);
    // Beyond the list its last gap repeats: 11000 - 5000 = 6000 gives 17000, 23000 and so on.
    settings->tGen_gasPositions = {5000, 11000};
    QuarterCosineObjectGen generator(settings, {});

    std::vector<int> cans, located;
    for (int x = 1000; x < 24000; x += 1000) {
        // The locator returns a distance from x, so x is added to get a position. It is asked
        // before the section at x is generated, and has to know cans that have not been placed
        // yet.
        const int next = x + generator.getNextGassPositionX(x);
        // Compared with the newest entry alone, so a locator that jumped back to an earlier can
        // would show up as an extra entry.
        if (located.empty() || located.back() != next) located.push_back(next);
        const auto section = levelSection(x, x + 1000);
        generator.basicObjectGen(*section);
        for (const auto& object : section->additionalObjects) {
            if (object->objectID == SectionObjectID::FUEL_COLLECTIBLE) cans.push_back(object->x);
        }
    }
    EXPECT_EQ(cans, (std::vector{5000, 11000, 17000, 23000}));
    // The last section starts at 23000, and by then the locator already points to 29000, a can
    // that this loop does not place.
    EXPECT_EQ(located, (std::vector{5000, 11000, 17000, 23000, 29000}));
}

TEST(RecordSigns, EqualRecordsShareOneAndABoundaryGetsNone) {
    // One record of each kind: 1400 falls on the border of the two sections, 1200 is held by a
    // driver and a vehicle, 300 lies before both sections, and 1500 stands alone.
    QuarterCosineObjectGen generator(preset(TerrainPresets::DESERT_BASE), {{"bm", SignDef::TYPE_DRIVER, 1400},
                                                                           {"dm", SignDef::TYPE_DRIVER, 1200},
                                                                           {"bd", SignDef::TYPE_DRIVER, 300},
                                                                           {"ATV", SignDef::TYPE_VEHICLE, 1200},
                                                                           {"BUGGY", SignDef::TYPE_VEHICLE, 1500}});
    const auto first = levelSection(1000, 1400), second = levelSection(1400, 1800);

    // The driver's sign stands for both records of 1200, and 1400 gets none here nor in the next
    // section.
    ASSERT_EQ(generator.basicObjectGen(*first), 1);
    EXPECT_EQ(first->additionalObjects[0]->data.id, "dm");
    ASSERT_EQ(generator.basicObjectGen(*second), 1);
    EXPECT_EQ(second->additionalObjects[0]->objectID, SectionObjectID::RECORD_VEHICLE);
    EXPECT_EQ(second->additionalObjects[0]->x, 1500);
}

TEST(RecordSigns, StandWhereTheRecordWasReachedFromTheRunsStart) {
    constexpr double start = 550;  // records count from here
    QuarterCosineObjectGen generator(preset(TerrainPresets::DESERT_BASE), {{"dm", SignDef::TYPE_DRIVER, 1200}}, start);
    const auto passed = levelSection(1000, 1400), reached = levelSection(1400, 1800);

    EXPECT_EQ(generator.basicObjectGen(*passed), 0) << "the record's own x lies in the next section";
    ASSERT_EQ(generator.basicObjectGen(*reached), 1);
    // 550 + 1200 = 1750, so the start moves the sign into the second section while the record
    // itself is left as it was.
    EXPECT_EQ(reached->additionalObjects[0]->x, 1750);
    EXPECT_EQ(reached->additionalObjects[0]->y, toInt32(reached->getYPos(1750)));
    EXPECT_EQ(reached->additionalObjects[0]->data.record, 1200) << "the sign still reads the record";
}

}  // namespace
}  // namespace trx

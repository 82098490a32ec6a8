/*
 * Pins down the observable behaviour of the 256 by 256 world grid and of the random sequence. The
 * World tests each start from a new grid, change terrain with the fill and outline calls or by
 * direct writes, then read back terrain, area labels or the mean cost. Terrain edits leave the
 * labels as they were: those are renewed by runPresearch, or by finishMap, which also puts wall
 * round the border and works out the mean. Expected values are exact, so a change in drawing
 * bounds or scan order shows up as a failure.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "world/random_sequence.h"
#include "world/world.h"

namespace wayscout {
namespace {

std::unique_ptr<World> makeWorld() {
    return std::make_unique<World>();
}

TEST(World, FreshWorldHasTheDefaults) {
    auto world = makeWorld();
    EXPECT_EQ(world->start, cellIndex(10, 10));
    EXPECT_EQ(world->goal, cellIndex(235, 235));
    EXPECT_EQ(world->colourScheme, 1u);
    EXPECT_EQ(world->directionCount, 8);
    EXPECT_TRUE(world->goalPlaced);
    EXPECT_TRUE(world->presearchEnabled);
    EXPECT_EQ(world->groupCount, 1);
    EXPECT_EQ(world->iterationsPerStep, 1);
    EXPECT_EQ(world->iterationsDone, 0);
    EXPECT_EQ(world->elapsedTicks, 0);
    EXPECT_FALSE(world->costByTerrain);
    EXPECT_EQ(world->distanceMethod, DistanceMethod::kManhattan);
    for (float value : {world->uniformCost, world->diagonalCost, world->medianTerrainCost,
                        world->meanTerrainCost}) {
        EXPECT_EQ(value, 1.0f);
    }
    for (bool flag : {world->uniformCostApplies, world->terrainCostApplies,
                      world->distanceMethodApplies, world->directionsApply}) {
        EXPECT_FALSE(flag);
    }
    // ASSERT ends the test at the first bad cell; EXPECT could report tens of thousands of
    // failures.
    for (const Cell& cell : world->cells) {
        ASSERT_EQ(cell.terrain, 0);
    }
    EXPECT_EQ(world->schemeColours(), std::make_pair(ColourRef{0}, ColourRef{0xFFFFFF}));
}

TEST(World, FloodVisitsNeighboursInAFixedOrder) {
    // (dx, dy): up, right, down, left, then the diagonals.
    const std::array<std::pair<int, int>, 8> floodOrder{
        {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}}};
    for (std::size_t i = 0; i < floodOrder.size(); ++i) {
        // Widened to int so that both sides are pairs of the same type.
        EXPECT_EQ(std::make_pair(int{kFloodDirections[i].x}, int{kFloodDirections[i].y}),
                  floodOrder[i])
            << i;
    }
}

TEST(World, StartAndGoalAreCellsOfColumnAndRow) {
    auto world = makeWorld();
    world->setStart(cellIndex(128, 252));
    EXPECT_EQ(world->start, 252 * 256 + 128);
    world->setGoal(cellIndex(-1, 300)); // truncated to 8 bits each
    // -1 becomes column 255 and 300 becomes row 44, so the index is 44 * 256 + 255 = 11519.
    EXPECT_EQ(world->goal, (300 & 255) * 256 + 255);
}

// Scans the whole grid, row and column 255 included, so a stray write anywhere changes the total.
int countTerrain(const World& world, std::uint8_t value) {
    int n = 0;
    for (const Cell& cell : world.cells) {
        n += cell.terrain == value ? 1 : 0;
    }
    return n;
}

TEST(World, FillRectClipsAndNeverFillsRowOrColumn255) {
    auto world = makeWorld();
    // The upper bounds are exclusive: clipping leaves columns and rows 0 to 4, 5 * 5 = 25 cells.
    world->fillRect(-5, -5, 5, 5, 9);
    EXPECT_EQ(countTerrain(*world, 9), 25);
    EXPECT_EQ(world->terrainAt(4, 4), 9);
    EXPECT_EQ(world->terrainAt(5, 4), 0);

    world->fillTerrain(0);
    // Columns and rows 250 to 254 are filled, again 25 cells, because the upper bound is clipped
    // to 255 and is itself exclusive.
    world->fillRect(250, 250, 260, 260, 9);
    EXPECT_EQ(countTerrain(*world, 9), 25);
    EXPECT_EQ(world->terrainAt(254, 254), 9);
    EXPECT_EQ(world->terrainAt(255, 254), 0);

    // The terrain is not reset first, so the 25 cells counted next are those of the previous fill.
    world->fillRect(10, 10, 10, 20, 9); // empty
    EXPECT_EQ(countTerrain(*world, 9), 25);
}

TEST(World, OutlineRectDrawsATwoCellWallAndLeavesTheOuterCorner) {
    auto world = makeWorld();
    world->fillRect(0, 0, 255, 255, 3);
    world->outlineRect(10, 10, 20, 20, 15);
    for (int y = 10; y < 20; ++y) {
        for (int x : {10, 11, 19, 20}) {
            EXPECT_EQ(world->terrainAt(x, y), 15) << x << "," << y;
        }
    }
    for (int x = 10; x < 20; ++x) {
        for (int y : {10, 11, 19, 20}) {
            EXPECT_EQ(world->terrainAt(x, y), 15) << x << "," << y;
        }
    }
    EXPECT_EQ(world->terrainAt(20, 20), 3);
    EXPECT_EQ(world->terrainAt(15, 15), 3);
    // Each stroke direction covers 4 lines of 10 cells, 80 in all. Columns 10, 11 and 19 cross
    // rows 10, 11 and 19 in both directions, so 9 cells would be counted twice and 71 remain.
    EXPECT_EQ(countTerrain(*world, 15), 80 - 9); // the two strokes share 3 x 3 corner cells
}

// Clipped like fillRect; of the stroke cells, only those inside the grid are written.
TEST(World, OutlineRectIsClippedToTheGrid) {
    const struct {
        int x0, y0, x1, y1;
        int written;
        std::vector<std::pair<int, int>> set;
        std::vector<std::pair<int, int>> kept;
    } cases[] = {
        {-5, -5, 5, 5, 31, {{0, 0}, {1, 4}, {5, 4}, {4, 5}}, {{5, 5}, {2, 2}, {6, 0}}},
        {250, 250, 260, 260, 31, {{250, 250}, {255, 254}, {254, 255}}, {{255, 255}, {252, 252}}},
        {254, 10, 300, 20, 21, {{254, 10}, {255, 19}, {254, 20}}, {{255, 20}, {253, 15}}},
        {-20, -20, -10, -10, 0, {}, {{0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1);
        auto world = makeWorld();
        // The rectangle is clipped before its strokes are placed, so walls also appear along the
        // grid's edge. The first case becomes 0 to 5 and writes 20 + 20 - 9 = 31 cells. In the
        // third, columns 254 and 255 give 20 cells and the rows add one more, (254, 20).
        world->outlineRect(c.x0, c.y0, c.x1, c.y1, 9);
        EXPECT_EQ(countTerrain(*world, 9), c.written);
        for (const auto& [x, y] : c.set) {
            EXPECT_EQ(world->terrainAt(x, y), 9) << x << "," << y;
        }
        for (const auto& [x, y] : c.kept) {
            EXPECT_EQ(world->terrainAt(x, y), 0) << x << "," << y;
        }
    }
}

TEST(World, FinishMapComputesTheMeanWithTheBorder) {
    auto world = makeWorld();
    world->fillTerrain(0);
    world->finishMap();
    // The border is 4 * 255 = 1020 cells of cost 15, and 15300 / 65536 is exactly this value, so
    // it can be compared without a tolerance.
    EXPECT_EQ(world->meanTerrainCost, 0.23345947265625f);
    EXPECT_EQ(world->groupCount, 2);
    EXPECT_EQ(world->cells[cellIndex(1, 1)].group, 1);
    EXPECT_EQ(world->cells[cellIndex(0, 1)].group, 0);

    world->fillTerrain(15);
    world->finishMap();
    EXPECT_EQ(world->meanTerrainCost, 15.0f);
    // The count includes label 0, the walls, so a grid with no free cell still has one group.
    EXPECT_EQ(world->groupCount, 1);
    for (const Cell& cell : world->cells) {
        ASSERT_EQ(cell.group, 0);
    }
}

TEST(World, PresearchLabelsAreasInRowMajorOrderAndEightConnected) {
    auto world = makeWorld();
    world->fillTerrain(15);
    world->cells[cellIndex(10, 10)].terrain = 0;
    world->cells[cellIndex(11, 11)].terrain = 0; // touches (10, 10) only at a corner
    world->cells[cellIndex(5, 1)].terrain = 0;
    world->cells[cellIndex(1, 5)].terrain = 0;
    world->finishMap();
    // Row 1 is scanned before row 5, so (5, 1) is labelled ahead of (1, 5) although its column is
    // higher.
    EXPECT_EQ(world->cells[cellIndex(5, 1)].group, 1);
    EXPECT_EQ(world->cells[cellIndex(1, 5)].group, 2);
    EXPECT_EQ(world->cells[cellIndex(10, 10)].group, 3);
    EXPECT_EQ(world->cells[cellIndex(11, 11)].group, 3);
    EXPECT_EQ(world->groupCount, 4);
}

// Without the border the flood fill meets the grid's edges itself and never leaves the grid.
TEST(World, PresearchOfAGridWithoutWallsIsOneArea) {
    auto world = makeWorld();
    // Called directly because finishMap would add the border wall first.
    world->runPresearch();
    for (const Cell& cell : world->cells) {
        ASSERT_EQ(cell.group, 1);
    }
    EXPECT_EQ(world->groupCount, 2);
}

TEST(World, PresearchStopsAfter253Areas) {
    auto world = makeWorld();
    world->fillTerrain(15);
    std::vector<CellIndex> free;
    // Steps of two keep a wall between neighbouring cells, even diagonally, so each is an area of
    // its own. They are collected row by row, the order in which labels are given out, so cell i
    // expects label i + 1 up to 253; the other 47 expect 255.
    for (int y = 2; y < 254 && free.size() < 300; y += 2) {
        for (int x = 2; x < 254 && free.size() < 300; x += 2) {
            free.push_back(cellIndex(x, y));
            world->cells[free.back()].terrain = 0;
        }
    }
    world->finishMap();
    EXPECT_EQ(world->groupCount, 254);
    for (std::size_t i = 0; i < free.size(); ++i) {
        const int expected = i < 253 ? static_cast<int>(i) + 1 : 255;
        ASSERT_EQ(world->cells[free[i]].group, expected) << i;
    }
}

TEST(World, StaleLabelsSurviveTerrainEditsUntilThePresearchRuns) {
    auto world = makeWorld();
    world->fillTerrain(0);
    world->finishMap();
    // Columns 100 and 101 become wall down to row 254; row 255 is already wall from finishMap, so
    // the free ground is cut in two.
    world->fillRect(100, 0, 102, 255, 15);
    EXPECT_EQ(world->cells[cellIndex(200, 5)].group, 1);
    world->runPresearch();
    // The left part is met first in the scan and keeps label 1, so the right part becomes 2.
    EXPECT_EQ(world->cells[cellIndex(200, 5)].group, 2);
    EXPECT_EQ(world->cells[cellIndex(100, 5)].group, 0);
}

TEST(World, SchemeColours) {
    auto world = makeWorld();
    const std::pair<ColourRef, ColourRef> expected[] = {
        {0xFFFFFF, 0}, {0, 0xFFFFFF}, {0xC8D0D4, 0}, {0xC0FFFF, 0x303030}, {0x808080, 0}};
    for (std::uint32_t scheme = 0; scheme < 5; ++scheme) {
        // The last round uses 7 in place of 4, to check a number well beyond the four schemes
        // before it.
        world->colourScheme = scheme == 4 ? 7 : scheme;
        EXPECT_EQ(world->schemeColours(), expected[scheme]) << scheme;
    }
}

TEST(RandomSequence, FollowsTheLinearCongruentialRule) {
    RandomSequence random;
    // state 1 -> 1 * 214013 + 2531011 = 2745024; >> 16 = 41
    EXPECT_EQ(random.draw(), 41);
    // Modulo 2^32 the next state is 3357800067, and >> 16 gives 51235. Only the low 15 bits are
    // returned: 51235 - 32768 = 18467.
    EXPECT_EQ(random.draw(), 18467);
    EXPECT_EQ(random.draw(), 6334);
    EXPECT_EQ(random.drawCount(), 3u);
}

} // namespace
} // namespace wayscout

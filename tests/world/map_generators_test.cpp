/*
 * Runs the map generators and checks their terrain, area labels, mean cost and number of random
 * draws. A table covers each menu entry with sums worked out by hand, and separate tests look
 * closer at the mazes and the random maps. For random maps the expected values come from replaying
 * a fresh sequence up to a given draw, so these tests fix the order in which a generator draws.
 * The last tests cover the menu list and the lookup by menu text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "world/map_generators.h"

namespace wayscout {
namespace {

struct CellTerrain {
    int x;
    int y;
    int terrain;
};

// An empty optional marks a value that depends on the random draws; the test then makes a looser
// check instead.
struct MapCase {
    const char* menuText;
    CellIndex start;
    CellIndex goal;
    std::optional<int> terrainSum; // border included
    // Walls count as one group. A map with a single connected open area therefore has 2, and a map
    // of walls alone has 1.
    std::optional<int> groupCount;
    // Exact number of draws taken by the generator. The 6000 of the random maps are 2000
    // placements of three draws each, and 65536 is one draw for each cell, border included.
    std::uint64_t draws;
    std::vector<CellTerrain> cells;
};

// The border of a 256 x 256 grid has 4 * 256 - 4 = 1020 cells, since the corners are shared, and
// each is a wall of 15.
constexpr int kBorderSum = 1020 * 15;
// The odd column and even row put this cell on a Grid peg, and the odd column also puts it on a
// Pipe Maze wall but in an open Crash Me corridor. Moving it changes the sums and group counts in
// the table.
constexpr CellIndex kStart = cellIndex(11, 10);
constexpr CellIndex kGoal = cellIndex(235, 235);

// Sums start from the border and add the 254 * 254 = 64516 inner cells by kind. For Grid, 127 *
// 127 = 16129 pegs lose the one under the start, leaving 16128 at 15. The other 48387 cells cost 1
// except the goal, which is cleared to 0, so they add 48386, written as 64516 - 16128 - 2. No Path
// is the exception that leaves start and goal walled.
std::vector<MapCase> mapCases() {
    return {
        // 154 x 107 wall cells and 64 x 53 cells of terrain 4 on free ground.
        {"Box on Box no G",
         kStart,
         kGoal,
         kBorderSum + 16478 * 15 + 3392 * 4,
         2,
         0,
         {{51, 85, 15}, {204, 191, 15}, {205, 191, 0}, {96, 32, 4}, {159, 84, 4}, {160, 84, 0}}},
        {"Box on Box",
         kStart,
         kGoal,
         kBorderSum + 16478 * 15 + 3392 * 4 + (64516 - 16478 - 3392),
         2,
         0,
         {{51, 85, 15}, {205, 191, 1}, {95, 84, 1}, {96, 84, 4}}},
        {"comp.ai.games straight line",
         kStart,
         kGoal,
         kBorderSum + 3072 * 15 + (64516 - 3072),
         2,
         0,
         {{64, 116, 15}, {191, 139, 15}, {63, 116, 1}, {192, 139, 1}, {64, 140, 1}}},
        // 127 x 127 inner pegs; the start sits on one and is cleared, as is the goal.
        {"Grid",
         kStart,
         kGoal,
         kBorderSum + 16128 * 15 + (64516 - 16128 - 2),
         2,
         0,
         {{11, 10, 0}, {235, 235, 0}, {1, 2, 15}, {2, 2, 1}, {1, 1, 1}, {253, 254, 15}}},
        {"CheckerBoard",
         kStart,
         kGoal,
         kBorderSum + 16128 * 15 + (64516 - 16128 - 2),
         2,
         0,
         {{11, 10, 0}, {1, 2, 15}, {2, 2, 1}, {2, 4, 15}, {1, 4, 1}, {3, 3, 1}}},
        // 127 inner walls of 253 cells; start and goal lie on walls and are cleared.
        {"Pipe Maze",
         kStart,
         kGoal,
         kBorderSum + (32131 - 2) * 15 + (64516 - 32131),
         2,
         0,
         {{1, 253, 15},
          {1, 254, 1},
          {3, 1, 1},
          {3, 2, 15},
          {3, 254, 15},
          {2, 100, 1},
          {253, 254, 1},
          {251, 1, 1},
          {11, 10, 0},
          {235, 235, 0}}},
        {"Pipe Maze", cellIndex(10, 10), kGoal, std::nullopt, 2, 0, {{10, 10, 0}, {12, 10, 1}}},
        {"Random", kStart, kGoal, std::nullopt, std::nullopt, 6000, {}},
        {"Big Box",
         kStart,
         kGoal,
         kBorderSum + 36864 * 15 + (64516 - 36864),
         2,
         0,
         {{32, 32, 15}, {223, 223, 15}, {224, 223, 1}, {31, 32, 1}}},
        {"Random Boxes", kStart, kGoal, std::nullopt, std::nullopt, 6000, {}},
        {"Random Open Boxes", kStart, kGoal, std::nullopt, std::nullopt, 6000, {}},
        {"Random Terrain", kStart, kGoal, std::nullopt, std::nullopt, 65536, {}},
        // 24 walls of 236 cells.
        {"Gates",
         kStart,
         kGoal,
         kBorderSum + 5664 * 15 + (64516 - 5664),
         2,
         0,
         {{10, 10, 15}, {245, 240, 15}, {9, 10, 1}, {246, 10, 1}, {100, 11, 1}, {100, 250, 1}}},
        // 127 inner walls of 254 cells: 127 sealed corridors.
        {"Crash Me",
         kStart,
         kGoal,
         kBorderSum + 32258 * 15 + (32258 - 2),
         128,
         0,
         {{2, 1, 15}, {4, 254, 15}, {1, 100, 1}, {11, 10, 0}, {235, 235, 0}}},
        // A start on a wall column becomes a door between the corridors beside it.
        {"Crash Me", cellIndex(10, 10), kGoal, std::nullopt, 127, 0, {{10, 10, 0}}},
        {"No Path", kStart, kGoal, 65536 * 15, 1, 0, {{11, 10, 15}}},
        {"Clear Path", kStart, kGoal, kBorderSum, 2, 0, {{11, 10, 0}, {254, 254, 0}}},
    };
}

// With terrain of at most 15 the sum reaches 65536 * 15 = 983040 at most, well within an int.
int terrainSum(const World& world) {
    int sum = 0;
    for (const Cell& cell : world.cells) {
        sum += cell.terrain;
    }
    return sum;
}

TEST(MapGenerators, BuildTheirPatternsAndFinishTheMap) {
    for (const MapCase& c : mapCases()) {
        SCOPED_TRACE(std::string(c.menuText) + " start " + std::to_string(c.start));
        const TechnicalMap* map = findTechnicalMap(c.menuText);
        ASSERT_NE(map, nullptr);
        auto world = std::make_unique<World>();
        world->fillTerrain(9); // every generator overwrites the whole map
        // An impossible count, so the group checks below cannot pass on a value left from before
        // the generator ran.
        world->groupCount = -1;
        // Start and goal have to be set before generating, because many patterns clear the cells
        // under them, which can also change how the areas connect.
        world->start = c.start;
        world->goal = c.goal;
        RandomSequence random;
        map->generate(*world, random);

        // The sequence is new for each case, so its count is the generator's own use. Later random
        // maps depend on that count, as the shared-sequence test shows.
        EXPECT_EQ(random.drawCount(), c.draws);
        EXPECT_EQ(world->start, c.start);
        EXPECT_EQ(world->goal, c.goal);
        for (int i = 0; i < kGridSize; ++i) {
            ASSERT_EQ(world->terrainAt(i, 0), kWall);
            ASSERT_EQ(world->terrainAt(0, i), kWall);
            ASSERT_EQ(world->terrainAt(255, i), kWall);
            ASSERT_EQ(world->terrainAt(i, 255), kWall);
        }
        for (const Cell& cell : world->cells) {
            // Checked before summing, as the bound on the sum rests on it.
            ASSERT_LE(cell.terrain, 15);
        }
        const int sum = terrainSum(*world);
        // Exact equality is sound here: 65536 is a power of two and the sum stays below 2^24, so
        // the quotient fits a float without rounding. Clear Path, for example, gives 15300 /
        // 65536.
        EXPECT_EQ(world->meanTerrainCost, static_cast<float>(sum / 65536.0));
        if (c.terrainSum) {
            EXPECT_EQ(sum, *c.terrainSum);
        } else {
            // The map was filled with 9 beforehand, so a 9 here would suggest that the generator
            // had not reached this cell.
            EXPECT_NE(world->terrainAt(100, 100), 9);
        }
        if (c.groupCount) {
            EXPECT_EQ(world->groupCount, *c.groupCount);
        } else {
            // At least the walls and one open area.
            EXPECT_GE(world->groupCount, 2);
        }
        for (const CellTerrain& cell : c.cells) {
            EXPECT_EQ(world->terrainAt(cell.x, cell.y), cell.terrain) << cell.x << "," << cell.y;
        }
    }
}

TEST(MapGenerators, PipeMazeIsOneSerpentineArea) {
    auto world = std::make_unique<World>();
    makePipeMaze(*world);
    // Walls on x = 1, 5, 9, ... open at row 254, walls on x = 3, 7, ... at row 1.
    for (int x = 1; x < 255; x += 2) {
        // For odd x, bit 1 is clear for 1, 5, 9 and so on up to 253, and set for 3, 7 and so on.
        // The openings thus alternate between the two ends, which forces the path up and down the
        // corridors.
        const int opening = (x & 2) == 0 ? 254 : 1;
        for (int y = 1; y < 255; ++y) {
            const bool start = cellIndex(x, y) == world->start;
            const bool goal = cellIndex(x, y) == world->goal;
            // The opening is tested first, then a start or goal on the wall, which is cleared to
            // 0; what remains of the column must be solid.
            ASSERT_EQ(world->terrainAt(x, y), y == opening ? 1 : (start || goal ? 0 : 15))
                << x << "," << y;
        }
    }
    EXPECT_EQ(world->groupCount, 2);
    // The first and last corridors share label 1, so the open ends link the whole maze.
    EXPECT_EQ(world->cells[cellIndex(2, 5)].group, 1);
    EXPECT_EQ(world->cells[cellIndex(254, 5)].group, 1);
}

TEST(MapGenerators, CrashMeSealsEveryOddColumn) {
    auto world = std::make_unique<World>();
    // The start must lie on an odd column here. On an even one it would open a door in a wall, and
    // the numbering below would shift.
    world->start = kStart;
    makeCrashMe(*world);
    for (int x = 1; x < 255; x += 2) {
        // Areas are numbered from left to right, one to each corridor: column 1 has label 1,
        // column 3 has 2 and column 253 has 127.
        ASSERT_EQ(world->cells[cellIndex(x, 100)].group, (x + 1) / 2) << x;
    }
    EXPECT_NE(world->cells[world->start].group, world->cells[world->goal].group);
}

// The value of the n-th draw (counting from 1) of a fresh sequence.
int nthDraw(std::uint64_t n) {
    // Relies on newly made sequences producing the same values. Each call replays from the
    // beginning, so its cost grows with n; for n = 0 the result is 0.
    RandomSequence replay;
    int value = 0;
    for (std::uint64_t i = 0; i < n; ++i) {
        value = replay.draw();
    }
    return value;
}

TEST(MapGenerators, RandomCellsDrawRowThenColumnThenTerrain) {
    auto world = std::make_unique<World>();
    RandomSequence random;
    makeRandomCells(*world, random);
    // The last placement is never overwritten.
    const int y = nthDraw(5998) % 256;
    const int x = nthDraw(5999) % 256;
    const int v = nthDraw(6000) % 16;
    // A placement on the border would be hidden by the border walls, so the check below would say
    // nothing about the draw order.
    ASSERT_TRUE(x > 0 && x < 255 && y > 0 && y < 255) << "pick another placement";
    EXPECT_EQ(world->terrainAt(x, y), v);
    int placed = 0;
    for (int i = 0; i < kCellCount; ++i) {
        const bool inner = cellX(i) > 0 && cellX(i) < 255 && cellY(i) > 0 && cellY(i) < 255;
        // Untouched inner cells are 1. Placements that land on the border, repeat a cell or draw
        // terrain 1 add nothing, so the count stays below the 2000 placements made.
        placed += inner && world->cells[i].terrain != 1 ? 1 : 0;
    }
    EXPECT_GT(placed, 1000);
    EXPECT_LE(placed, 2000);
}

bool sameTerrain(const World& a, const World& b) {
    // Labels and other cell data are left out on purpose; what matters here is the drawn pattern.
    for (int i = 0; i < kCellCount; ++i) {
        if (a.cells[i].terrain != b.cells[i].terrain) {
            return false;
        }
    }
    return true;
}

TEST(MapGenerators, RandomMapsContinueTheSharedSequence) {
    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>();
    RandomSequence random;
    for (int i = 0; i < 3500; ++i) {
        random.draw(); // the agents drawn at start-up
    }
    makeRandomCells(*first, random);
    makeRandomCells(*second, random);
    // Two maps of 6000 draws after the first 3500 make 15500, so neither generator restarts the
    // sequence.
    EXPECT_EQ(random.drawCount(), 3500u + 2 * 6000u);
    EXPECT_FALSE(sameTerrain(*first, *second));

    auto fresh = std::make_unique<World>();
    RandomSequence freshRandom;
    makeRandomCells(*fresh, freshRandom);
    EXPECT_FALSE(sameTerrain(*fresh, *first));
}

TEST(MapGenerators, RandomBoxesAreCentredOnTheDrawnCell) {
    // The first of the three draws is the row and the second the column, as for single cells.
    const int a = nthDraw(5998) % 256;
    const int b = nthDraw(5999) % 256;
    const int v = nthDraw(6000) % 16;
    auto world = std::make_unique<World>();
    RandomSequence random;
    makeRandomBoxes(*world, random);
    // The last box, x b - 5 .. b + 4 and y a - 5 .. a + 4, clipped to the inner cells.
    for (int y = std::max(a - 5, 1); y <= std::min(a + 4, 254); ++y) {
        for (int x = std::max(b - 5, 1); x <= std::min(b + 4, 254); ++x) {
            ASSERT_EQ(world->terrainAt(x, y), v) << x << "," << y;
        }
    }

    auto open = std::make_unique<World>();
    RandomSequence openRandom;
    makeRandomOpenBoxes(*open, openRandom);
    // The last outline's left and top strokes; its middle belongs to earlier squares.
    for (int d = 0; d < 10; ++d) {
        // The strokes are two cells thick: columns b - 5 and b - 4 on the left, rows a - 5 and a -
        // 4 at the top, each ten cells long as d runs from 0 to 9.
        for (const auto& [x, y] : {std::pair{b - 5, a - 5 + d}, std::pair{b - 5 + d, a - 5},
                                   std::pair{b - 4, a - 5 + d}, std::pair{b - 5 + d, a - 4}}) {
            // Near an edge, part of a stroke falls on the border or outside the grid; b = 0 would
            // give x = -5. Those cells are skipped before terrainAt is called.
            if (x > 0 && x < 255 && y > 0 && y < 255) {
                ASSERT_EQ(open->terrainAt(x, y), v) << x << "," << y;
            }
        }
    }
}

TEST(MapGenerators, RandomTerrainDrawsEveryCellInRowMajorOrder) {
    auto world = std::make_unique<World>();
    RandomSequence random;
    makeRandomTerrain(*world, random);
    for (const auto& [x, y] :
         {std::pair{1, 1}, std::pair{254, 1}, std::pair{7, 100}, std::pair{254, 254}}) {
        // Border cells use up a draw as well, so the position is the plain row-major index plus 1:
        // cell (1, 1) takes draw 258 and (254, 254) takes draw 65279.
        EXPECT_EQ(world->terrainAt(x, y), nthDraw(static_cast<std::uint64_t>(y * 256 + x + 1)) % 16)
            << x << "," << y;
    }
}

TEST(TechnicalMaps, ListsTheMenuInOrder) {
    const std::vector<std::string> expected = {"Box on Box no G",
                                               "Box on Box",
                                               "comp.ai.games straight line",
                                               "Grid",
                                               "CheckerBoard",
                                               "Pipe Maze",
                                               "Random",
                                               "Big Box",
                                               "Random Boxes",
                                               "Random Open Boxes",
                                               "Random Terrain",
                                               "Gates",
                                               "Crash Me",
                                               "No Path",
                                               "Clear Path"};
    std::vector<std::string> listed;
    for (const TechnicalMap& map : technicalMaps()) {
        // Copied into strings so that the comparison is by text and not by pointer.
        listed.emplace_back(map.menuText);
    }
    EXPECT_EQ(listed, expected);
}

TEST(TechnicalMaps, FindsAMapByItsMenuTextIgnoringCase) {
    // The whole text has to match apart from case: a prefix, a trailing space and an empty query
    // find nothing. The query "box on box" must not stop at the earlier entry that merely begins
    // with it.
    const struct {
        const char* query;
        const char* found;
    } cases[] = {
        {"Pipe Maze", "Pipe Maze"},
        {"pipe maze", "Pipe Maze"},
        {"CHECKERBOARD", "CheckerBoard"},
        {"box on box", "Box on Box"},
        {"Pipe", nullptr},
        {"Pipe Maze ", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const TechnicalMap* map = findTechnicalMap(c.query);
        if (c.found == nullptr) {
            EXPECT_EQ(map, nullptr);
        } else {
            ASSERT_NE(map, nullptr);
            EXPECT_STREQ(map->menuText, c.found);
        }
    }
}

} // namespace
} // namespace wayscout

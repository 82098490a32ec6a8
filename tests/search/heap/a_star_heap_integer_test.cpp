// A* Heap Integer's own part: truncated 16-bit costs, integer estimates, 16-bit wrapping, its
// report and the colours of its panels.
#include <gtest/gtest.h>

#include <memory>

#include "node_heap_search_fixture.h"
#include "search/heap/a_star_heap_integer.h"

namespace wayscout {
namespace {

using namespace heap_search_test;

struct CostCase {
    float uniformCost;
    float diagonalCost;
    std::uint8_t costByTerrain;
    float medianTerrainCost;
    std::uint16_t straight;
    std::uint16_t diagonal;
};

TEST(AStarHeapInteger, TruncatesEachMoveCost) {
    const CostCase cases[] = {
        {1.0f, kDiagonalCost14, 0, 1.0f, 1, 1},
        {16.0f, kDiagonalCost14, 0, 1.0f, 16, 22},
        {2.0f, kDiagonalCost14, 1, 8.0f, 8, 11},
        {0.5f, kDiagonalCost14, 0, 1.0f, 0, 0},
        {0.25f, 1.0f, 0, 1.0f, 0, 0},
        {0.0f, kDiagonalCost14, 0, 1.0f, 0, 0},
    };
    for (const CostCase& c : cases) {
        SCOPED_TRACE(c.uniformCost);
        auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
        world->uniformCost = c.uniformCost;
        world->diagonalCost = c.diagonalCost;
        world->costByTerrain = c.costByTerrain;
        world->medianTerrainCost = c.medianTerrainCost;
        world->directionCount = 4; // diagonal costs are set all the same
        AiAgent route;
        auto search = std::make_unique<AStarHeapInteger>(*world, route);
        for (int d = 0; d < 8; ++d) {
            EXPECT_EQ(search->moveCost(d), d < 4 ? c.straight : c.diagonal) << d;
        }
    }
}

struct EstimateCase {
    const char* name;
    int dx;
    int dy;
    DistanceMethod distanceMethod;
    float uniformCost;
    std::uint16_t startF;
};

TEST(AStarHeapInteger, StartFIsTheIntegerEstimateTimesTheDiagonalCost) {
    const EstimateCase cases[] = {
        {"Pythagoras", 3, 4, DistanceMethod::kPythagoras, 1.0f, 5},
        {"Simple Pythagoras", 3, 4, DistanceMethod::kSimplePythagoras, 1.0f, 25},
        {"Diagonal", 3, 4, DistanceMethod::kDiagonal, 1.0f, 4},
        {"Manhattan", 3, 4, DistanceMethod::kManhattan, 1.0f, 7},
        {"Pythagoras truncates", 1, 1, DistanceMethod::kPythagoras, 1.0f, 1},
        {"no such method", 3, 4, DistanceMethod{7}, 1.0f, 0},
        {"scaled by 22", -3, -4, DistanceMethod::kManhattan, 16.0f, 154},
    };
    for (const EstimateCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = openWorld(cellIndex(100 + c.dx, 100 + c.dy), cellIndex(100, 100));
        world->distanceMethod = c.distanceMethod;
        world->uniformCost = c.uniformCost;
        world->diagonalCost = kDiagonalCost14;
        AiAgent route;
        auto search = std::make_unique<AStarHeapInteger>(*world, route);
        EXPECT_EQ(search->node(1).f, c.startF);
        EXPECT_EQ(search->node(1).g, 0);
    }
}

TEST(AStarHeapInteger, SimplePythagorasWrapsIn16Bits) {
    auto world = openWorld(cellIndex(1, 1), cellIndex(254, 254));
    world->distanceMethod = DistanceMethod::kSimplePythagoras;
    AiAgent route;
    auto search = std::make_unique<AStarHeapInteger>(*world, route);
    // 2 x 253 x 253 = 128018.
    EXPECT_EQ(search->node(1).f, 128018 - 65536);
    search->step();
    // Up and left are walls: node 2 is the cell to the right, h 252^2 + 253^2 = 127513.
    EXPECT_EQ(search->node(2).cell, cellIndex(2, 1));
    EXPECT_EQ(search->node(2).g, 1);
    EXPECT_EQ(search->node(2).f, 1 + 127513 - 65536);

    world->uniformCost = 16.0f;
    world->diagonalCost = kDiagonalCost14;
    search->loadSettings();
    search->startSearch(route);
    EXPECT_EQ(search->node(1).f, (128018 * 22) % 65536);
}

TEST(AStarHeapInteger, GAndFWrapOnExpensiveMoves) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(100, 100));
    world->fillRect(1, 1, 255, 255, 14);
    world->finishMap();
    world->costByTerrain = 1;
    world->medianTerrainCost = 16384.0f;
    world->diagonalCost = kDiagonalCost14;
    world->distanceMethod = DistanceMethod::kSimplePythagoras;
    AiAgent route;
    auto search = std::make_unique<AStarHeapInteger>(*world, route);
    EXPECT_EQ(search->moveCost(0), 16384);
    EXPECT_EQ(search->moveCost(5), 22937); // trunc(16384 x 1.39999997)
    search->step();
    EXPECT_EQ(search->node(2).g, (14 * 16384) % 65536);
    // Down-right: g 14 x 22937, h 89^2 + 89^2.
    EXPECT_EQ(search->node(7).g, (14 * 22937) % 65536);
    EXPECT_EQ(search->node(7).f, ((14 * 22937) % 65536 + 2 * 89 * 89) % 65536);
}

TEST(AStarHeapInteger, ZeroCostOrdersPurelyByTheEstimate) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(60, 30));
    world->uniformCost = 0.5f;
    world->iterationsPerStep = 65536;
    AiAgent route;
    auto search = std::make_unique<AStarHeapInteger>(*world, route);
    search->step();
    ASSERT_TRUE(search->isFound());
    // The start's estimate is scaled by the zero diagonal cost too.
    EXPECT_EQ(search->node(1).f, 0);
    for (std::size_t k = 2; k <= search->nodeCount(); ++k) {
        const IntNode& node = search->node(k);
        ASSERT_EQ(node.g, 0) << k;
        ASSERT_EQ(node.f, std::abs(cellX(node.cell) - 60) + std::abs(cellY(node.cell) - 30)) << k;
    }
    EXPECT_EQ(routeEnd(route), cellIndex(60, 30));
}

TEST(AStarHeapInteger, ReportBeforeTheFirstStep) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
    AiAgent route;
    auto search = std::make_unique<AStarHeapInteger>(*world, route);
    const auto painted = paintOf(*search);
    EXPECT_EQ(painted->report(), "-- A* Heap, Integer (v3i) --\n"
                                 "f 20 ... 20\n"
                                 "g 0 ... 1\n"
                                 "h 20 ... 20\n\n"
                                 "struct size 532486 bytes\n"
                                 "(nodes 393222 B)\n"
                                 "(heap 8192 B)\n"
                                 "(world 131072 B)\n"
                                 "[used node 6 B]\n"
                                 "[used heap 2 B]\n\n"
                                 "MAX NODES 65536\n"
                                 "Best Node\n   1\nf 20\ng 0\nh 20\n"
                                 "Closed Node\n   0\nf 0\ng 0\nh 0\n\n"
                                 "path found? Not yet...\n"
                                 "length= 0\n\n"
                                 "start -> current\n"
                                 "f 20 -> 0\n"
                                 "g 0 -> 0\n"
                                 "h 20 -> 0\n"
                                 "ADMISSIBLE\n");
}

TEST(AStarHeapInteger, ReportAfterASearch) {
    auto world = corridorWorld(5, 8, 5);
    world->diagonalCost = kDiagonalCost14;
    world->iterationsPerStep = 65536;
    AiAgent route;
    auto search = std::make_unique<AStarHeapInteger>(*world, route);
    search->step();
    const auto painted = paintOf(*search);
    EXPECT_EQ(painted->report(), "-- A* Heap, Integer (v3i) --\n"
                                 "f 3 ... 3\n"
                                 "g 0 ... 3\n"
                                 "h 0 ... 3\n\n"
                                 "struct size 532486 bytes\n"
                                 "(nodes 393222 B)\n"
                                 "(heap 8192 B)\n"
                                 "(world 131072 B)\n"
                                 "[used node 24 B]\n"
                                 "[used heap 0 B]\n\n"
                                 "MAX NODES 65536\n"
                                 "Best Node\n   4\nf 3\ng 3\nh 0\n"
                                 "Closed Node\n   4\nf 3\ng 3\nh 0\n\n"
                                 "path found? YES!\n"
                                 "length= 3\n\n"
                                 "start -> current\n"
                                 "f 3 -> 3\n"
                                 "g 0 -> 3\n"
                                 "h 3 -> 0\n"
                                 "ADMISSIBLE\n");
}

TEST(AStarHeapInteger, PanelColoursScaleByTheReportMaxima) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
    AiAgent route;
    auto search = std::make_unique<AStarHeapInteger>(*world, route);
    search->step();
    const auto painted = paintOf(*search);
    // Maxima: f 23 and h 22 (up-left), g 1; the start has f 20 and h 20.
    const CellIndex start = cellIndex(10, 10);
    const CellIndex right = cellIndex(11, 10);     // g 1, h 19, f 20
    const CellIndex downRight = cellIndex(11, 11); // g 1, h 18, f 19
    EXPECT_EQ(painted->pixel(kTopMiddle, start), rgbPixel(221, 0, 0));
    EXPECT_EQ(painted->pixel(kTopMiddle, downRight), rgbPixel(0, 0, 210));
    EXPECT_EQ(painted->pixel(kBottomLeft, right), rgbPixel(220, 255, 221));
    EXPECT_EQ(painted->pixel(kBottomMiddle, start), rgbPixel(217, 0, 221));
    EXPECT_EQ(painted->pixel(kBottomMiddle, right), 0u);
    EXPECT_EQ(painted->dc.texts()[3].text, "open nodes 8 (4 heap levels)");
    EXPECT_EQ(painted->dc.texts()[4].text, "closed nodes 1");
}

} // namespace
} // namespace wayscout

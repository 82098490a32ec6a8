// What the views of the three float A* searches (array, linked list, complete) share: the
// reports at their ends and limits, and the empty paint.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/perf_counter.h"
#include "search/common/distance_heuristic.h"
#include "search/lists/a_star_array.h"
#include "search/lists/a_star_complete.h"
#include "search/lists/a_star_linked_list.h"
#include "tests/search/lists/float_a_star_test_support.h"
#include "tests/support/view_kit.h"
#include "views/search_view.h"

namespace wayscout {
namespace {

using namespace lists_test;
using namespace test_kit;
using Searches = ::testing::Types<AStarArray, AStarLinkedList, AStarComplete>;
TYPED_TEST_SUITE(FloatAStar, Searches);

TYPED_TEST(FloatAStar, DeadEndGoalThatIsTheLastOpenNodeEndsFound) {
    auto world =
        carvedWorld(cellIndex(10, 10), cellIndex(13, 10),
                    {cellIndex(10, 10), cellIndex(11, 10), cellIndex(12, 10), cellIndex(13, 10)});
    world->iterationsPerStep = 65536;
    AiAgent route;
    auto search = std::make_unique<TypeParam>(*world, route);
    search->step();
    EXPECT_TRUE(search->isFound());
    EXPECT_FALSE(search->isNoPath());
    EXPECT_EQ(search->openCount(), 0);
    EXPECT_EQ(search->iterationsDone(), 4);
    EXPECT_EQ(routeMoves(route), (std::vector<int>{1, 1, 1}));
    EXPECT_NE(paintOf(*search)->report().find("path found? YES!\n"), std::string::npos);
}

// Without border walls all 65536 cells are reachable, one more than the node numbers hold.
TYPED_TEST(FloatAStar, NodeNumbersStopAt65535AndTheLastNeighbourIsLeftUnmarked) {
    auto world = std::make_unique<World>();
    world->fillTerrain(0);
    world->start = cellIndex(128, 128);
    world->goal = cellIndex(0, 0);
    world->directionCount = 4;
    world->distanceMethod = DistanceMethod{9}; // no estimate: the search spreads evenly
    world->iterationsPerStep = 65536;
    AiAgent route;
    auto search = std::make_unique<TypeParam>(*world, route);
    runToEnd(*search);
    EXPECT_TRUE(search->isFound() || search->isNoPath());
    EXPECT_EQ(search->nodeCount(), 65535);
    int unmarked = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        unmarked += search->visitState(static_cast<CellIndex>(cell)) == 0 ? 1 : 0;
    }
    EXPECT_EQ(unmarked, 1);
    EXPECT_FALSE(paintOf(*search)->report().empty());
}

TYPED_TEST(FloatAStar, PaintWithoutAFrameDrawsNothing) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(12, 10));
    AiAgent route;
    auto search = std::make_unique<TypeParam>(*world, route);
    RecordingDeviceContext dc;
    paintSearch(*search, nullptr, dc);
    EXPECT_TRUE(dc.entries().empty());
}

} // namespace
} // namespace wayscout

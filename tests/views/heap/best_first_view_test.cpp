// Best-First's view: its report and panels.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "search/heap/best_first_search.h"
#include "tests/search/heap/node_heap_search_fixture.h"
#include "tests/support/view_kit.h"

namespace wayscout {
namespace {

using namespace heap_search_test;
using namespace test_kit;

// This search orders its nodes by the estimate alone, so the report has no f or g lines and no
// admissibility line. Both ends of the h range are 20 because the seed is the only node. Its
// records take 8 bytes, and 65537 of them make 524296. The closed node is the blank record 0 until
// a step has run.
TEST(BestFirstSearch, ReportBeforeTheFirstStep) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
    AiAgent route;
    auto search = std::make_unique<BestFirstSearch>(*world, route);
    const auto painted = paintOf(*search);
    EXPECT_EQ(painted->report(), "-- Best-First --\n"
                                 "h 20.000000 ... 20.000000\n\n"
                                 "struct size 663560 bytes\n"
                                 "(nodes 524296 B)\n"
                                 "(heap 8192 B)\n"
                                 "(world 131072 B)\n"
                                 "[used node 8 B]\n"
                                 "[used heap 2 B]\n\n"
                                 "MAX NODES 65536\n"
                                 "Best Node    1\nh 20.000000\n"
                                 "Closed Node    0\nh 0.000000\n\n"
                                 "path found? Not yet...\n"
                                 "length= 0\n\n"
                                 "start -> current\n"
                                 "h 20.000000 -> 0.000000\n");
}

// The estimate falls from 3 at the start to 0 at the goal, which is the whole range reported. The
// four nodes use 4 x 8 = 32 bytes, and the length counts the three moves between them.
TEST(BestFirstSearch, ReportAfterASearch) {
    auto world = corridorWorld(5, 8, 5);
    world->iterationsPerStep = 65536;
    AiAgent route;
    auto search = std::make_unique<BestFirstSearch>(*world, route);
    search->step();
    const auto painted = paintOf(*search);
    EXPECT_EQ(painted->report(), "-- Best-First --\n"
                                 "h 0.000000 ... 3.000000\n\n"
                                 "struct size 663560 bytes\n"
                                 "(nodes 524296 B)\n"
                                 "(heap 8192 B)\n"
                                 "(world 131072 B)\n"
                                 "[used node 32 B]\n"
                                 "[used heap 0 B]\n\n"
                                 "MAX NODES 65536\n"
                                 "Best Node    4\nh 0.000000\n"
                                 "Closed Node    4\nh 0.000000\n\n"
                                 "path found? YES!\n"
                                 "length= 3\n\n"
                                 "start -> current\n"
                                 "h 3.000000 -> 0.000000\n");
}

// With one value per node, each panel needs a single channel, scaled as 255 x h / 22 and
// truncated: 20 gives 231 and 19 gives 220.
TEST(BestFirstSearch, PanelsShowTheEstimateInRedAndBlue) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
    AiAgent route;
    auto search = std::make_unique<BestFirstSearch>(*world, route);
    search->step();
    const auto painted = paintOf(*search);
    // Maximum h 22 (up-left); the start has 20, the open cell to the right 19.
    const CellIndex start = cellIndex(10, 10);
    const CellIndex right = cellIndex(11, 10);
    EXPECT_EQ(painted->dc.texts()[2].text, "h (red closed/blue open)");
    EXPECT_EQ(painted->pixel(kTopMiddle, start), rgbPixel(231, 0, 0));
    EXPECT_EQ(painted->pixel(kTopMiddle, right), rgbPixel(0, 0, 220));
    // The open panel draws h in red, although the same open cell is blue in the top middle panel.
    EXPECT_EQ(painted->pixel(kBottomLeft, right), rgbPixel(220, 0, 0));
    // A closed cell is missing from the open panel, and an open one from the closed panel below;
    // both keep the background, which is black here.
    EXPECT_EQ(painted->pixel(kBottomLeft, start), 0u);
    // Red uses the full 255 here, unlike the closed panels of the two A* views, where it peaks at
    // 239.
    EXPECT_EQ(painted->pixel(kBottomMiddle, start), rgbPixel(231, 0, 0));
    EXPECT_EQ(painted->pixel(kBottomMiddle, right), 0u);
}

} // namespace
} // namespace wayscout

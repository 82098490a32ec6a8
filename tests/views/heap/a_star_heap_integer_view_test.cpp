// A* Heap Integer's view: its report and the colours of its panels.
#include <gtest/gtest.h>

#include <memory>

#include "search/heap/a_star_heap_integer.h"
#include "tests/search/heap/node_heap_search_fixture.h"
#include "tests/support/view_kit.h"

namespace wayscout {
namespace {

using namespace heap_search_test;
using namespace test_kit;

// The seed is node 1 and waits in the heap, so it is the best node. Nothing has closed yet, so the
// closed node is the blank record 0, which also supplies the zeros on the right of the "start ->
// current" lines. The largest g reads 1 although the seed's g is 0, because that maximum never
// reports less than 1 here. The node array is 65537 records of 6 bytes, one more than MAX NODES,
// which makes 393222.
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

// One step runs up to 65536 iterations, enough to finish the corridor. The start and three moves
// make four nodes of 6 bytes, 24 in use, while the length counts the 3 moves. The start's estimate
// stays 3 despite the diagonal cost, where the float search reports 4 for the same corridor.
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

// Each channel is 255 x value / maximum, truncated, unless noted below. A single step closes the
// start and opens its eight neighbours.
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
    // A closed node shows its f in red: 255 x 20 / 23 = 221. An open one shows it in blue: 255 x
    // 19 / 23 = 210.
    EXPECT_EQ(painted->pixel(kTopMiddle, start), rgbPixel(221, 0, 0));
    EXPECT_EQ(painted->pixel(kTopMiddle, downRight), rgbPixel(0, 0, 210));
    // The open panel packs h, g and f into red, green and blue: 19 of 22, 1 of 1 and 20 of 23.
    EXPECT_EQ(painted->pixel(kBottomLeft, right), rgbPixel(220, 255, 221));
    // Red peaks at 239 in the closed panel, not 255: 239 x 20 / 22 = 217.
    EXPECT_EQ(painted->pixel(kBottomMiddle, start), rgbPixel(217, 0, 221));
    EXPECT_EQ(painted->pixel(kBottomMiddle, right), 0u);
    // Three full levels hold 1 + 2 + 4 = 7 nodes, so the eighth needs a fourth level.
    EXPECT_EQ(painted->dc.texts()[3].text, "open nodes 8 (4 heap levels)");
    EXPECT_EQ(painted->dc.texts()[4].text, "closed nodes 1");
}

} // namespace
} // namespace wayscout

// A* Heap's view: its report, the admissibility line and the colours of its panels.
#include <gtest/gtest.h>

#include <memory>

#include "search/heap/a_star_heap.h"
#include "tests/search/heap/node_heap_search_fixture.h"
#include "tests/support/view_kit.h"

namespace wayscout {
namespace {

using namespace heap_search_test;
using namespace test_kit;

// The start's estimate of 20 is scaled by the diagonal cost and truncated; the product ends below
// 28, so the report says 27. The largest g shows 0.0001 although the only node has g 0, so a
// maximum of zero is not reported. Nodes take 12 bytes each here, and the 65537 records make
// 786444.
TEST(AStarHeap, ReportBeforeTheFirstStep) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
    world->diagonalCost = kDiagonalCost14;
    AiAgent route;
    auto search = std::make_unique<AStarHeap>(*world, route);
    const auto painted = paintOf(*search);
    EXPECT_EQ(painted->report(), "-- A* Heap (v3) --\n"
                                 "f 27.000000 ... 27.000000\n"
                                 "g 0.000000 ... 0.000100\n"
                                 "h 27.000000 ... 27.000000\n\n"
                                 "struct size 925708 bytes\n"
                                 "(nodes 786444 B)\n"
                                 "(heap 8192 B)\n"
                                 "(world 131072 B)\n"
                                 "[used node 12 B]\n"
                                 "[used heap 2 B]\n\n"
                                 "MAX NODES 65536\n"
                                 "Best Node\n   1\nf 27.000000\ng 0.000000\nh 27.000000\n"
                                 "Closed Node\n   0\nf 0.000000\ng 0.000000\nh 0.000000\n\n"
                                 "path found? Not yet...\n"
                                 "length= 0\n\n"
                                 "start -> current\n"
                                 "f 27.000000 -> 0.000000\n"
                                 "g 0.000000 -> 0.000000\n"
                                 "h 27.000000 -> 0.000000\n"
                                 "ADMISSIBLE\n");
}

// The current node's f ends below the start's, 3 against 4, and the report still says ADMISSIBLE:
// only a closed f above the start's changes that line. Four nodes of 12 bytes give the 48 in use,
// and the heap is empty once the goal has closed.
TEST(AStarHeap, ReportAfterASearch) {
    auto world = corridorWorld(5, 8, 5);
    world->diagonalCost = kDiagonalCost14;
    world->iterationsPerStep = 65536;
    AiAgent route;
    auto search = std::make_unique<AStarHeap>(*world, route);
    search->step();
    const auto painted = paintOf(*search);
    // The start's f is trunc(3 x 1.4) = 4; the others are g + h = 3.
    EXPECT_EQ(painted->report(), "-- A* Heap (v3) --\n"
                                 "f 3.000000 ... 4.000000\n"
                                 "g 0.000000 ... 3.000000\n"
                                 "h 0.000000 ... 4.000000\n\n"
                                 "struct size 925708 bytes\n"
                                 "(nodes 786444 B)\n"
                                 "(heap 8192 B)\n"
                                 "(world 131072 B)\n"
                                 "[used node 48 B]\n"
                                 "[used heap 0 B]\n\n"
                                 "MAX NODES 65536\n"
                                 "Best Node\n   4\nf 3.000000\ng 3.000000\nh 0.000000\n"
                                 "Closed Node\n   4\nf 3.000000\ng 3.000000\nh 0.000000\n\n"
                                 "path found? YES!\n"
                                 "length= 3\n\n"
                                 "start -> current\n"
                                 "f 4.000000 -> 3.000000\n"
                                 "g 0.000000 -> 3.000000\n"
                                 "h 4.000000 -> 0.000000\n"
                                 "ADMISSIBLE\n");
    // Text 0 is the report and the captions follow in panel order, so index 2 belongs to the top
    // middle panel.
    EXPECT_EQ(painted->dc.texts()[2].text, "f (red closed/blue open)");
}

TEST(AStarHeap, AClosedNodeAboveTheStartsFIsNotAdmissible) {
    // Cost 0.5 halves the start's scaled estimate but not the others'.
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 10));
    world->uniformCost = 0.5f;
    AiAgent route;
    // The start's f is 10 x 0.5 = 5. The cell to its right gets g 0.5 plus an unscaled h of 9,
    // which is 9.5.
    auto search = std::make_unique<AStarHeap>(*world, route);
    search->step();
    // The second step is needed because the first closes only the start, whose f cannot exceed
    // itself.
    search->step();
    const auto painted = paintOf(*search);
    const std::string report = painted->report();
    // The newlines at both ends make the search match a whole line of the report.
    EXPECT_NE(report.find("\nf 5.000000 -> 9.500000\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\nnot admissible\n"), std::string::npos) << report;
}

TEST(AStarHeap, PanelColoursScaleByTheReportMaxima) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
    world->diagonalCost = kDiagonalCost14;
    // This scheme's background is neither black nor the white of terrain 0, so an undrawn pixel
    // can be told from both.
    world->colourScheme = 3;
    AiAgent route;
    auto search = std::make_unique<AStarHeap>(*world, route);
    search->step();
    const auto painted = paintOf(*search);
    const CellIndex start = cellIndex(10, 10);
    const CellIndex right = cellIndex(11, 10); // open: g 1, h 19, f 20
    const std::uint32_t paper = rgbPixel(255, 255, 192);
    // Maxima: f 27 (the start), g 1.4, h 27.
    EXPECT_EQ(painted->pixel(kTopMiddle, start), rgbPixel(255, 0, 0));
    // 255 x 20 / 27 = 188, truncated.
    EXPECT_EQ(painted->pixel(kTopMiddle, right), rgbPixel(0, 0, 188));
    // Red is h, 255 x 19 / 27 = 179; green is g, 255 x 1 / 1.4 = 182; blue is f, 188 as above.
    EXPECT_EQ(painted->pixel(kBottomLeft, right), rgbPixel(179, 182, 188));
    // The start has closed, so the open panel leaves its cell as background; the closed panel does
    // the same for the open cell.
    EXPECT_EQ(painted->pixel(kBottomLeft, start), paper);
    // Both h and f are at their maxima, yet red stops at 239 in this panel while blue reaches 255.
    // Green is 0 because the start's g is 0.
    EXPECT_EQ(painted->pixel(kBottomMiddle, start), rgbPixel(239, 0, 255));
    EXPECT_EQ(painted->pixel(kBottomMiddle, right), paper);
    // The state panel shows closed cells in blue and open ones in green.
    EXPECT_EQ(painted->pixel(kTopRight, start), rgbPixel(0, 0, 255));
    EXPECT_EQ(painted->pixel(kTopRight, right), rgbPixel(0, 255, 0));
    // The routes panel colours a cell by the direction it was reached from, so the right and the
    // down-right neighbour differ although the same step opened both.
    EXPECT_EQ(painted->pixel(kBottomRight, right), rgbPixel(127, 0, 255));
    EXPECT_EQ(painted->pixel(kBottomRight, cellIndex(11, 11)), rgbPixel(127, 255, 255));
    // The goal mark is 3 x 3, so it covers (21, 21), diagonally next to the goal at (20, 20). The
    // next cell lies outside it and shows plain terrain.
    EXPECT_EQ(painted->pixel(kTopLeft, cellIndex(21, 21)), rgbPixel(0, 255, 0));
    EXPECT_EQ(painted->pixel(kTopLeft, cellIndex(30, 30)), rgbPixel(255, 255, 255));
}

} // namespace
} // namespace wayscout

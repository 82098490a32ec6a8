// A* Linked List's view: the report text and the six panels.
#include <gtest/gtest.h>

#include "search/lists/a_star_linked_list.h"
#include "tests/search/lists/float_a_star_test_support.h"
#include "tests/support/view_kit.h"

namespace wayscout {
namespace {

using namespace lists_test;
using namespace test_kit;

TEST(AStarLinkedList, ReportBeforeTheFirstStep) {
    auto world = diagonalWorld();
    AiAgent route;
    auto search = std::make_unique<AStarLinkedList>(*world, route);
    EXPECT_EQ(paintOf(*search)->report(),
              "-- A* Linked List (v2) --\nf 8.400000 ... 8.400000\ng 0.000000 ... 0.000100\n"
              "h 8.400000 ... 8.400000\n\nstruct size 2490404 bytes\n(world 131072 B)\n"
              "(node 2359332 B)\n(used node 36 B)\n\nMAX NODES 65536\nBest Node\n(1 < 1 > 1)\n"
              "f 8.400000\ng 0.000000\nh 0.000000\nClosed Node\n(0 < 0 > 0)\nf 0.000000\n"
              "g 0.000000\nh 0.000000\n\npath found? Not yet...\nlength= 1\n\n"
              "start -> current\nf 8.400000 -> 0.000000\ng 0.000000 -> 0.000000\n"
              "h 8.400000 -> 0.000000\nADMISSIBLE\n");
}

TEST(AStarLinkedList, ReportAfterTheSearchFollowsTheNodeClosedLast) {
    auto world = diagonalWorld();
    AiAgent route;
    auto search = std::make_unique<AStarLinkedList>(*world, route);
    search->step();
    ASSERT_TRUE(search->isFound());
    EXPECT_EQ(routeMoves(route), (std::vector<int>{5, 5, 5}));
    // 24 nodes, the goal (18) closed last after (12, 12) (13); the head is now (13, 12) (15)
    // with (12, 13) (16) after it, and the last of the circle is (9, 9) (9) at f 9.4.
    EXPECT_EQ(paintOf(*search)->report(),
              "-- A* Linked List (v2) --\nf 4.200000 ... 9.400000\ng 0.000000 ... 5.600000\n"
              "h 0.000000 ... 8.400000\n\nstruct size 2490404 bytes\n(world 131072 B)\n"
              "(node 2359332 B)\n(used node 864 B)\n\nMAX NODES 65536\nBest Node\n"
              "(16 < 15 > 9)\nf 4.800000\ng 3.800000\nh 0.000000\nClosed Node\n(13 < 18 > 0)\n"
              "f 4.200000\ng 4.200000\nh 0.000000\n\npath found? YES!\nlength= 4\n\n"
              "start -> current\nf 8.400000 -> 4.200000\ng 0.000000 -> 4.200000\n"
              "h 8.400000 -> 0.000000\nADMISSIBLE\n");
}

TEST(AStarLinkedList, PanelsShowValuesStatesAndArrivals) {
    auto world = diagonalWorld();
    world->colourScheme = 0; // white, so that a black pixel is a drawn one
    AiAgent route;
    auto search = std::make_unique<AStarLinkedList>(*world, route);
    search->step();
    auto painted = paintOf(*search);
    EXPECT_EQ(painted->captions(),
              (std::vector<std::string>{
                  "shortest path", "f (red closed/blue open)", "open nodes 20", "closed nodes 4",
                  "state (g=open b=closed r=impass)", "successors and routes"}));
    const PanelPixel pixels[] = {
        {0, 0, cellIndex(12, 12), 0xFF0000},   // path
        {0, 0, cellIndex(30, 30), 0xFFFFFF},   // terrain 0
        {260, 0, cellIndex(10, 10), 0xE30000}, // closed: 255 x 8.4 / 9.4
        // Open shades go through the float reciprocal: 9.4 x (1 / 9.4) x 255 falls short of
        // 255.
        {260, 0, cellIndex(9, 9), 0x0000FE},
        {0, 272, cellIndex(9, 9), rgbPixel(242, 63, 254)},      // f - g 8, g 1.4, f 9.4
        {260, 272, cellIndex(11, 11), rgbPixel(113, 63, 146)},  // red to 239
        {520, 0, cellIndex(0, 5), 0xFF0000},                    // wall
        {520, 0, cellIndex(9, 9), 0x00FF00},                    // open
        {520, 0, cellIndex(11, 11), 0x0000FF},                  // closed
        {520, 0, cellIndex(30, 30), 0x000000},                  // untouched
        {520, 272, cellIndex(11, 11), rgbPixel(155, 127, 255)}, // down-right, 5 successors
        {520, 272, cellIndex(9, 9), rgbPixel(0, 255, 127)},     // up-left, a leaf
        {520, 272, cellIndex(11, 10), rgbPixel(0, 127, 255)},   // right, a leaf
        {520, 272, cellIndex(10, 11), rgbPixel(0, 255, 0)},     // down, a leaf
        {520, 272, cellIndex(10, 10), rgbPixel(248, 255, 255)}, // the start keeps the background
        {520, 272, cellIndex(30, 30), rgbPixel(0, 0, 255)},     // never reached: direction 0
    };
    expectPixels(*painted, pixels);
}

} // namespace
} // namespace wayscout

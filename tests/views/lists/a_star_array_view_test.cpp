// A* Array's view: the report text and the five panels, over the searches that pin them.
#include <gtest/gtest.h>

#include "search/lists/a_star_array.h"
#include "tests/case_name.h"
#include "tests/search/lists/float_a_star_test_support.h"
#include "tests/support/view_kit.h"

namespace wayscout {
namespace {

using namespace lists_test;
using namespace test_kit;

TEST(AStarArray, ReportBeforeTheFirstStepShowsTheScaledStartNode) {
    auto world = diagonalWorld();
    AiAgent route;
    auto search = std::make_unique<AStarArray>(*world, route);
    // The start's estimate, 6, carries the diagonal move cost: 8.4.
    EXPECT_EQ(paintOf(*search)->report(),
              "-- A* Array (v1) --\nf 8.400000 ... 8.400000\ng 0.000000 ... 0.000100\n"
              "h 8.400000 ... 8.400000\n\nNodes 1 (MAX 65536)\nCurrent Node 1\n"
              "Last Open Node 1\nLast Index 1\n\npath found? Not yet...\nlength= 1\n\n"
              "start -> current\nf 8.400000 -> 8.400000\ng 0.000000 -> 0.000000\n"
              "h 8.400000 -> 8.400000\nADMISSIBLE\n");
}

TEST(AStarArray, DiagonalSearchFollowsItsBestChildrenToTheGoal) {
    auto world = diagonalWorld();
    AiAgent route;
    auto search = std::make_unique<AStarArray>(*world, route);
    search->step();
    ASSERT_TRUE(search->isFound());
    EXPECT_EQ(routeMoves(route), (std::vector<int>{5, 5, 5}));
    // Four expansions (start, (11, 11), (12, 12), goal) of 8, 5, 5 and 5 new nodes; the goal
    // closes as the current node, whose chain back to the start holds four nodes.
    EXPECT_EQ(search->iterationsDone(), 4);
    EXPECT_EQ(paintOf(*search)->report(),
              "-- A* Array (v1) --\nf 4.200000 ... 9.400000\ng 0.000000 ... 5.600000\n"
              "h 0.000000 ... 8.400000\n\nNodes 24 (MAX 65536)\nCurrent Node 18\n"
              "Last Open Node 20\nLast Index 20\n\npath found? YES!\nlength= 4\n\n"
              "start -> current\nf 8.400000 -> 4.200000\ng 0.000000 -> 4.200000\n"
              "h 8.400000 -> 0.000000\nADMISSIBLE\n");
}

TEST(AStarArray, PanelsShowPathValuesAndSuccessors) {
    auto world = diagonalWorld();
    world->colourScheme = 0; // white, so that a black pixel is a drawn one
    AiAgent route;
    auto search = std::make_unique<AStarArray>(*world, route);
    search->step();
    auto painted = paintOf(*search);
    EXPECT_EQ(painted->captions(),
              (std::vector<std::string>{"shortest path", "f (red closed/blue open)",
                                        "open nodes 20", "closed nodes 4", "successors"}));
    const PanelPixel pixels[] = {
        {0, 0, cellIndex(12, 12), 0xFF0000},                   // path, over the goal mark
        {0, 0, cellIndex(14, 14), 0x00FF00},                   // goal mark
        {0, 0, cellIndex(30, 30), 0xFFFFFF},                   // terrain 0
        {0, 0, cellIndex(0, 5), 0x0F0F0F},                     // border wall
        {260, 0, cellIndex(10, 10), 0xE30000},                 // closed start: 255 x 8.4 / 9.4
        {260, 0, cellIndex(9, 9), 0x0000FF},                   // open, f 9.4 is the largest
        {0, 272, cellIndex(9, 9), rgbPixel(242, 63, 255)},     // h 8, g 1.4, f 9.4
        {260, 272, cellIndex(11, 11), rgbPixel(121, 63, 146)}, // h 4, g 1.4, f 5.4
        {520, 272, cellIndex(10, 10), rgbPixel(248, 0, 0)},    // eight successors
        {520, 272, cellIndex(11, 11), rgbPixel(155, 0, 0)},    // five
        {520, 272, cellIndex(9, 9), 0x000000},                 // a leaf
        {520, 272, cellIndex(30, 30), 0xFFFFFF},               // no node
        {520, 0, cellIndex(10, 10), 0xFFFFFF},                 // no panel there
    };
    expectPixels(*painted, pixels);
}

struct EndCase {
    const char* name;
    bool enclosed;     // the start walled in: the open array runs empty
    float uniformCost; // a cost so large that every f lies above 2^20
    int iterations;
};

class AStarArrayNoPath : public ::testing::TestWithParam<EndCase> {};

// Either way the search ends with no current node, and the views no longer walk a parent
// chain from it.
TEST_P(AStarArrayNoPath, EndsWithoutACurrentNodeAndStillPaints) {
    const EndCase c = GetParam();
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 10));
    world->directionCount = 4;
    world->uniformCost = c.uniformCost;
    world->presearchEnabled = 0;
    if (c.enclosed) {
        world->outlineRect(6, 6, 16, 16, kWall); // free inside: (8..14, 8..14)
    }
    world->iterationsPerStep = 65536;
    AiAgent route;
    route.routeLength = 9;
    auto search = std::make_unique<AStarArray>(*world, route);
    search->step();
    ASSERT_TRUE(search->isNoPath()) << c.name;
    EXPECT_FALSE(search->isFound()) << c.name;
    EXPECT_EQ(search->currentNode(), 0) << c.name;
    EXPECT_EQ(search->iterationsDone(), c.iterations) << c.name;
    EXPECT_EQ(route.routeLength, 0) << c.name;
    auto painted = paintOf(*search);
    const std::string report = painted->report();
    EXPECT_NE(report.find("Current Node 0\n"), std::string::npos) << c.name;
    EXPECT_NE(report.find("path found? NO PATH!\nlength= 0\n"), std::string::npos) << c.name;
    EXPECT_EQ(painted->pixel(0, 0, cellIndex(13, 13)), 0xFFFFFFu) << c.name; // no path drawn
}

INSTANTIATE_TEST_SUITE_P(Cases, AStarArrayNoPath,
                         ::testing::Values(EndCase{.name = "open array exhausted",
                                                   .enclosed = true,
                                                   .uniformCost = 1.0f,
                                                   .iterations = 49},
                                           EndCase{.name = "every f above 2^20",
                                                   .enclosed = false,
                                                   .uniformCost = 2.0e6f,
                                                   .iterations = 2}),
                         CaseName{});

TEST(AStarArray, SentinelKeepsOpenNodesAbove2To20FromTheScan) {
    // The start's f, 10 x 2e6, lets its best child through; that child's children, at f
    // about 4e6, are all above the sentinel.
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 10));
    world->directionCount = 4;
    world->uniformCost = 2.0e6f;
    world->iterationsPerStep = 65536;
    AiAgent route;
    auto search = std::make_unique<AStarArray>(*world, route);
    search->step();
    ASSERT_TRUE(search->isNoPath());
    EXPECT_EQ(search->openCount(), 6);
    EXPECT_NE(paintOf(*search)->report().find("f 20000000.000000 -> 1048576.000000\n"),
              std::string::npos);
}

} // namespace
} // namespace wayscout

// A* Complete's view: the report and panels, over re-opened nodes and the bounded walks a
// re-opened start node makes necessary.
#include <gtest/gtest.h>

#include <string>

#include "search/lists/a_star_complete.h"
#include "tests/search/lists/float_a_star_test_support.h"
#include "tests/support/view_kit.h"

namespace wayscout {
namespace {

using namespace lists_test;
using namespace test_kit;

// A wall across x 25 from row 2 to row 30 between (10, 10) and (40, 10): going round it
// with Manhattan estimates and 8 directions closes cells along dearer paths first.
std::unique_ptr<World> detourWorld() {
    auto world = std::make_unique<World>();
    world->fillTerrain(0);
    world->fillRect(25, 2, 26, 31, kWall);
    world->finishMap();
    world->start = cellIndex(10, 10);
    world->goal = cellIndex(40, 10);
    world->diagonalCost = kDiagonalCost14;
    return world;
}

// The lists hold every node exactly once: the open circle from the head and the closed
// chain from the newest node have as many nodes as their counts say, and together all.
void expectNodesAccountedFor(const AStarComplete& search, int step) {
    ASSERT_EQ(search.openCount() + search.closedCount(), search.nodeCount()) << step;
    int open = 0;
    if (search.openCount() != 0) {
        std::uint16_t n = search.currentNode();
        do {
            ++open;
            n = search.link(n).next;
        } while (n != search.currentNode() && n != 0 && open <= 65536);
    }
    int closed = 0;
    for (std::uint16_t n = search.lastClosedNode(); n != 0 && closed <= 65536;
         n = search.link(n).next) {
        ++closed;
    }
    ASSERT_EQ(open, search.openCount()) << step;
    ASSERT_EQ(closed, search.closedCount()) << step;
}

std::string usedNodeText(const AStarComplete& search) {
    return "(used node " + std::to_string(search.nodeCount() * 32) + " B)";
}

TEST(AStarComplete, ReportBeforeTheFirstStepShowsTheBareStartEstimate) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(13, 13));
    world->diagonalCost = kDiagonalCost14;
    AiAgent route;
    auto search = std::make_unique<AStarComplete>(*world, route);
    EXPECT_EQ(paintOf(*search)->report(),
              "-- A* Complete (v2c) --\nf 6.000000 ... 6.000000\ng 0.000000 ... 0.000100\n"
              "h 6.000000 ... 6.000000\n\nstruct size 2359328 bytes\n(world 262144 B)\n"
              "(node 2097184 B)\n(used node 32 B)\n\nMAX NODES 65536\nBest Node\n(1 < 1 > 1)\n"
              "f 6.000000\ng 0.000000\nh 0.000000\nClosed Node\n(0 < 0 > 0)\nf 0.000000\n"
              "g 0.000000\nh 0.000000\n\npath found? Not yet...\nlength= 1\n\n"
              "start -> current\nf 6.000000 -> 0.000000\ng 0.000000 -> 0.000000\n"
              "h 6.000000 -> 0.000000\nADMISSIBLE\n");
}

TEST(AStarComplete, ClosedNodesAreReopenedOnACheaperPathAndExpandedAtTheHead) {
    auto world = detourWorld();
    AiAgent route;
    auto search = std::make_unique<AStarComplete>(*world, route);
    bool sawHeadReopening = false;
    for (int step = 0; !search->isFound() && !search->isNoPath(); ++step) {
        const std::uint16_t reopenedBefore = search->reopenedCount();
        const std::uint16_t expanded = search->currentNode();
        std::vector<float> gBefore(search->nodeCount() + 1);
        for (std::uint16_t n = 1; n <= search->nodeCount(); ++n) {
            gBefore[n] = search->node(n).g;
        }
        search->step();
        ASSERT_NO_FATAL_FAILURE(expectNodesAccountedFor(*search, step));
        if (search->reopenedCount() == reopenedBefore || sawHeadReopening) {
            continue;
        }
        // The first re-opening: a node closed before, now open again under the expanded
        // node at a lower g, arrived at from it, and first in the open list.
        const std::uint16_t head = search->currentNode();
        ASSERT_LT(head, gBefore.size()) << "the head is a re-opened node, not a new one";
        const NodeRecord& reopened = search->node(head);
        EXPECT_EQ(reopened.parent, expanded);
        EXPECT_LT(reopened.g, gBefore[head]);
        EXPECT_EQ(search->visitState(reopened.cell), kListOpen);
        const int arrival = search->arrivalDirection(reopened.cell);
        EXPECT_EQ(stepCell(search->node(expanded).cell, kDirectionOffsets[arrival]), reopened.cell);
        EXPECT_EQ(search->node(expanded).children[arrival], head);
        search->step();
        EXPECT_EQ(search->lastClosedNode(), head) << "expanded next";
        sawHeadReopening = true;
    }
    ASSERT_TRUE(search->isFound());
    EXPECT_TRUE(sawHeadReopening);
    EXPECT_GT(search->reopenedCount(), 0);
    // Re-opening makes no node: one node per cell reached.
    int cellsReached = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        cellsReached += search->nodeIndex(static_cast<CellIndex>(cell)) != 0 ? 1 : 0;
    }
    EXPECT_EQ(cellsReached, search->nodeCount());
    const std::string caption = "closed " + std::to_string(search->closedCount()) + " (reopened " +
                                std::to_string(search->reopenedCount()) + ") nodes";
    auto painted = paintOf(*search);
    EXPECT_EQ(painted->captions()[3], caption);
    EXPECT_NE(painted->report().find(usedNodeText(*search)), std::string::npos);

    // The route follows the latest parents: its moves cost the goal's g.
    const std::vector<int> moves = routeMoves(route);
    CellIndex cell = route.start;
    double cost = 0.0;
    for (int move : moves) {
        cell = stepCell(cell, kDirectionOffsets[move]);
        cost += move < 4 ? 1.0 : static_cast<double>(kDiagonalCost14);
    }
    EXPECT_EQ(cell, world->goal);
    EXPECT_NEAR(cost, search->node(search->nodeIndex(world->goal)).g, 1e-3);
}

TEST(AStarComplete, ReopenedStartNodeClosesItsParentChainIntoACycle) {
    // Free terrain under cost by terrain: every move costs 0. The start's f is its estimate 2
    // times M = 16, so the first expansion to reach the start again re-opens node 1 at f 2
    // under node 3, whose parent it is.
    auto world = openWorld(cellIndex(10, 10), cellIndex(12, 10));
    world->costByTerrain = 1;
    world->medianTerrainCost = 16.0f;
    world->iterationsPerStep = 65536;
    AiAgent route;
    auto search = std::make_unique<AStarComplete>(*world, route);
    EXPECT_EQ(search->link(1).f, 32.0f);
    search->step();
    ASSERT_TRUE(search->isFound());
    EXPECT_EQ(search->iterationsDone(), 3);
    EXPECT_EQ(search->reopenedCount(), 1);
    EXPECT_EQ(search->node(1).parent, 3);
    EXPECT_EQ(search->node(3).parent, 1);
    EXPECT_EQ(search->arrivalDirection(cellIndex(10, 10)), 3);
    // The route still ends at the start cell.
    EXPECT_EQ(routeMoves(route), (std::vector<int>{1, 1}));
    auto painted = paintOf(*search);
    EXPECT_EQ(painted->report(),
              "-- A* Complete (v2c) --\nf 0.000000 ... 4.000000\ng 0.000000 ... 0.000100\n"
              "h 0.000000 ... 4.000000\n\nstruct size 2359328 bytes\n(world 262144 B)\n"
              "(node 2097184 B)\n(used node 480 B)\n\nMAX NODES 65536\nBest Node\n"
              "(12 < 11 > 9)\nf 1.000000\ng 0.000000\nh 0.000000\nClosed Node\n(3 < 10 > 0)\n"
              "f 0.000000\ng 0.000000\nh 0.000000\n\npath found? YES!\nlength= 65537\n\n"
              "start -> current\nf 2.000000 -> 0.000000\ng 0.000000 -> 0.000000\n"
              "h 2.000000 -> 0.000000\nADMISSIBLE\n");
    EXPECT_EQ(painted->captions()[3], "closed 2 (reopened 1) nodes");
    for (CellIndex cell : {cellIndex(12, 10), cellIndex(11, 10), cellIndex(10, 10)}) {
        EXPECT_EQ(painted->pixel(0, 0, cell), 0xFF0000u) << cellX(cell);
    }
}

TEST(AStarComplete, TerrainEditInMidSearchKeepsBothListsWhole) {
    // Each terrain copy drops the open and closed marks, so cells are reached again and get
    // newer nodes while their older nodes are still listed; closing an older node must not
    // mark a cell whose newer node is still open, or a later re-opening would pull an open
    // node off the closed chain.
    auto world = detourWorld();
    world->iterationsPerStep = 40;
    AiAgent route;
    auto search = std::make_unique<AStarComplete>(*world, route);
    for (int step = 0; !search->isFound() && !search->isNoPath() && step < 5000; ++step) {
        search->step();
        if (step % 3 == 0) {
            search->syncTerrain();
        }
        ASSERT_NO_FATAL_FAILURE(expectNodesAccountedFor(*search, step));
    }
    EXPECT_TRUE(search->isFound());
    EXPECT_NE(paintOf(*search)->report().find(usedNodeText(*search)), std::string::npos);
}

TEST(AStarComplete, PanelsShowSuccessorCountsOnly) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(13, 13));
    world->diagonalCost = kDiagonalCost14;
    world->colourScheme = 0;
    world->iterationsPerStep = 65536;
    AiAgent route;
    auto search = std::make_unique<AStarComplete>(*world, route);
    search->step();
    ASSERT_TRUE(search->isFound());
    EXPECT_EQ(routeMoves(route), (std::vector<int>{5, 5, 5}));
    auto painted = paintOf(*search);
    EXPECT_EQ(painted->captions(),
              (std::vector<std::string>{"shortest path", "f (red closed/blue open)",
                                        "open nodes 20", "closed 4 (reopened 0) nodes",
                                        "state (g=open b=closed r=impass)", "successors"}));
    // The start's f is a bare 6 here, and the largest f is 9.4 at (9, 9).
    const PanelPixel pixels[] = {
        {0, 0, cellIndex(11, 11), 0xFF0000},
        {260, 0, cellIndex(9, 9), 0x0000FE},                   // 9.4 x (1 / 9.4) x 255
        {260, 0, cellIndex(10, 10), rgbPixel(162, 0, 0)},      // 6 x (1 / 9.4) x 255
        {260, 272, cellIndex(11, 11), rgbPixel(119, 63, 146)}, // f - g 4 of at most 8
        {520, 0, cellIndex(9, 9), 0x00FF00},
        {520, 272, cellIndex(10, 10), rgbPixel(248, 0, 0)},
        {520, 272, cellIndex(11, 11), rgbPixel(155, 0, 0)},
        {520, 272, cellIndex(9, 9), 0x000000},
        {520, 272, cellIndex(30, 30), 0xFFFFFF}, // no node, no arrival colour
    };
    expectPixels(*painted, pixels);
}

} // namespace
} // namespace wayscout

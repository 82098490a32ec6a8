#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "tests/soak/route_check.h"

namespace wayscout {
namespace {

enum Move : std::uint8_t { kUp, kRight, kDown, kLeft, kUpRight, kDownRight, kDownLeft, kUpLeft };

AiAgent record(CellIndex start, CellIndex goal, const std::vector<std::uint8_t>& moves) {
    AiAgent agent;
    agent.start = start;
    agent.goal = goal;
    agent.routeLength = static_cast<std::uint16_t>(moves.size());
    agent.routeStart = static_cast<std::uint16_t>(kRouteCapacity - moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        agent.routeSteps[agent.routeStart + i] = moves[i];
    }
    return agent;
}

struct RouteCase {
    const char* name;
    std::function<void(World&)> terrain; // on an open map with border walls
    AiAgent route;
    int directionCount;
    const char* fault; // a part of the message; empty for a sound route
    bool reachedGoal;
};

void open(World&) {}
void wallAt(World& world, int x, int y) {
    world.cells[cellIndex(x, y)].terrain = kWall;
}
// Walls all round the 4 x 4 cells from (10, 10).
void smallRoom(World& world) {
    world.outlineRect(8, 8, 15, 15, kWall);
}

TEST(RouteCheck, AcceptsSoundRoutesAndNamesTheFaultOfOthers) {
    const CellIndex from = cellIndex(10, 10);
    const RouteCase cases[] = {
        {"ReachesTheGoal", open, record(from, cellIndex(13, 11), {kRight, kRight, kDownRight}), 8,
         "", true},
        {"Empty", open, record(from, from, {}), 8, "", false},
        {"WrappedHeadOfALongPath", open, record(from, cellIndex(200, 200), {kDown, kDown}), 8, "",
         false},
        {"WrappedWithAnEvenRestIn4Directions", open, record(from, cellIndex(13, 10), {kRight}), 4,
         "", false},
        {"MovesStopBeforeTheEnd", open,
         [&] {
             AiAgent agent = record(from, cellIndex(12, 10), {kRight, kRight});
             agent.routeStart = 2040;
             return agent;
         }(),
         8, "routeStart 2040 + routeLength 2 is not 2048", false},
        {"StartsOnAWall", [](World& w) { wallAt(w, 10, 10); },
         record(from, cellIndex(11, 10), {kRight}), 8, "starts on the wall (10, 10)", false},
        {"EntersAWall", [](World& w) { wallAt(w, 11, 10); },
         record(from, cellIndex(12, 10), {kRight, kRight}), 8,
         "move 0 from (10, 10) enters the wall (11, 10)", false},
        {"DiagonalWith4Directions", open, record(from, cellIndex(11, 11), {kDownRight}), 4,
         "has direction 5 with 4 directions", false},
        {"ReturnsToACell", open, record(from, cellIndex(10, 12), {kRight, kLeft, kDown, kDown}), 8,
         "move 1 from (11, 10) returns to (10, 10)", false},
        {"PassesTheGoal", open, record(from, cellIndex(11, 10), {kRight, kRight}), 8,
         "reaches the goal before the route ends", false},
        {"ShortOfTheGoalInASmallArea", smallRoom, record(from, cellIndex(13, 13), {kRight}), 8,
         "in an area of 16 cells", false},
        {"ShortOfAnUnreachableGoal", [](World& w) { w.fillRect(100, 0, 101, 256, kWall); },
         record(from, cellIndex(200, 10), {kRight}), 8, "cannot be reached", false},
        {"ShortOfTheGoalByAnOddDistanceIn4Directions", open,
         record(from, cellIndex(12, 10), {kRight}), 4, "an odd distance", false},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = std::make_unique<World>();
        world->applyBorder();
        c.terrain(*world);
        const RouteVerdict verdict = checkRoute(*world, c.route, c.directionCount);
        if (*c.fault == '\0') {
            EXPECT_EQ(verdict.fault, "");
        } else {
            EXPECT_NE(verdict.fault.find(c.fault), std::string::npos) << verdict.fault;
        }
        EXPECT_EQ(verdict.reachedGoal, c.reachedGoal);
    }
}

TEST(RouteCheck, MovesMayNotWrapRoundTheGrid) {
    auto world = std::make_unique<World>(); // no border walls
    const RouteVerdict verdict =
        checkRoute(*world, record(cellIndex(255, 10), cellIndex(0, 11), {kRight}), 8);
    EXPECT_NE(verdict.fault.find("wraps round the grid"), std::string::npos) << verdict.fault;
}

} // namespace
} // namespace wayscout

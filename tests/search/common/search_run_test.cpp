#include "search/common/search_run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "tests/support/search_kit.h"

namespace wayscout {
namespace {

using test_kit::ScriptedPerfCounter;

class SearchRunTest : public ::testing::Test {
protected:
    SearchRunTest() {
        world->start = start;
        world->goal = goal;
        world->iterationsPerStep = 3;
        world->cells[start].group = 1;
        world->cells[goal].group = 1;
        run.loadSettings();
    }

    // The goal lies right of the start, so a found route is the one move "right".
    static int arrivalOf(CellIndex) { return 1; }

    const CellIndex start = cellIndex(10, 10);
    const CellIndex goal = cellIndex(11, 10);
    std::unique_ptr<World> world = std::make_unique<World>();
    AiAgent route{};
    SearchRun run{*world, route};
    // 100 ticks a reading, so a timed part always measures 100.
    ScriptedPerfCounter counter{100};
};

TEST_F(SearchRunTest, BeginStartsTheTicksAtZeroAndTimesTheReset) {
    run.ticks = 999;
    run.iterationsDone = 7;
    run.flagFound();
    route.routeLength = 5;
    int resetAtReading = -1;
    run.begin(route, [&] { resetAtReading = ScriptedPerfCounter::readings(); });
    EXPECT_EQ(resetAtReading, 1);
    EXPECT_EQ(run.ticks, 100);
    EXPECT_EQ(run.iterationsDone, 0);
    EXPECT_FALSE(run.ended());
    EXPECT_EQ(route.routeLength, 0);
    EXPECT_EQ(run.seed, start);
    EXPECT_STREQ(run.verdict(), "Not yet...");
}

enum class Loop { Runs, Finds, Exhausts };
enum class Ended { No, Found, NoPath };

struct FrameCase {
    const char* name;
    std::uint8_t presearch = 1;
    std::uint8_t goalGroup; // the start's group is 1
    bool goalOnWall;
    Ended endedBefore = Ended::No;
    Loop loop;
    // Expected:
    bool loopRuns;   // timed, and its iterations and ticks published to the World
    int routeLength; // -1: no route write
    const char* verdict;
};

constexpr FrameCase kFrameCases[] = {
    {.name = "Running",
     .goalGroup = 1,
     .goalOnWall = false,
     .loop = Loop::Runs,
     .loopRuns = true,
     .routeLength = -1,
     .verdict = "Not yet..."},
    {.name = "Finds",
     .goalGroup = 1,
     .goalOnWall = false,
     .loop = Loop::Finds,
     .loopRuns = true,
     .routeLength = 1,
     .verdict = "YES!"},
    {.name = "Exhausts",
     .goalGroup = 1,
     .goalOnWall = false,
     .loop = Loop::Exhausts,
     .loopRuns = true,
     .routeLength = 0,
     .verdict = "NO PATH!"},
    {.name = "DifferentAreas",
     .goalGroup = 2,
     .goalOnWall = false,
     .loop = Loop::Finds,
     .loopRuns = false,
     .routeLength = -1,
     .verdict = "NO PATH!"},
    {.name = "DifferentAreasPresearchOff",
     .presearch = 0,
     .goalGroup = 2,
     .goalOnWall = false,
     .loop = Loop::Finds,
     .loopRuns = true,
     .routeLength = 1,
     .verdict = "YES!"},
    {.name = "GoalOnWall",
     .goalGroup = 1,
     .goalOnWall = true,
     .loop = Loop::Finds,
     .loopRuns = false,
     .routeLength = -1,
     .verdict = "NO PATH!"},
    {.name = "GoalOnWallPresearchOff",
     .presearch = 0,
     .goalGroup = 2,
     .goalOnWall = true,
     .loop = Loop::Finds,
     .loopRuns = false,
     .routeLength = -1,
     .verdict = "NO PATH!"},
    {.name = "AlreadyFound",
     .goalGroup = 2,
     .goalOnWall = true,
     .endedBefore = Ended::Found,
     .loop = Loop::Runs,
     .loopRuns = false,
     .routeLength = -1,
     .verdict = "YES!"},
    {.name = "AlreadyNoPath",
     .goalGroup = 1,
     .goalOnWall = false,
     .endedBefore = Ended::NoPath,
     .loop = Loop::Runs,
     .loopRuns = false,
     .routeLength = -1,
     .verdict = "NO PATH!"},
};

TEST_F(SearchRunTest, StepRunsTimesWritesAndPublishesAsTheRunStands) {
    for (const FrameCase& c : kFrameCases) {
        SCOPED_TRACE(c.name);
        world->presearchEnabled = c.presearch;
        world->cells[goal].group = c.goalGroup;
        world->iterationsDone = -1;
        world->elapsedTicks = -1;
        run.begin(route, [] {});
        if (c.endedBefore == Ended::Found) {
            run.flagFound();
        } else if (c.endedBefore == Ended::NoPath) {
            run.flagNoPath();
        }
        route.routeLength = 99;
        route.routeStart = 7;
        const int readingsBefore = ScriptedPerfCounter::readings();
        run.ticks = 5;
        bool loopRan = false;
        int arrivalReadAtReading = 0;

        run.step([&](CellIndex cell) { return cell == goal && c.goalOnWall ? kWall : 0; },
                 [&] {
                     loopRan = true;
                     run.iterationsDone = 42;
                     if (c.loop == Loop::Finds) {
                         run.flagFound();
                     } else if (c.loop == Loop::Exhausts) {
                         run.flagNoPath();
                     }
                 },
                 [&](CellIndex cell) {
                     arrivalReadAtReading = ScriptedPerfCounter::readings() - readingsBefore;
                     return arrivalOf(cell);
                 });

        EXPECT_EQ(loopRan, c.loopRuns);
        EXPECT_EQ(ScriptedPerfCounter::readings() - readingsBefore, c.loopRuns ? 2 : 0);
        EXPECT_EQ(run.ticks, c.loopRuns ? 105 : 5);
        EXPECT_EQ(world->iterationsDone, c.loopRuns ? 42 : -1);
        EXPECT_EQ(world->elapsedTicks, c.loopRuns ? 105 : -1);
        EXPECT_EQ(route.routeLength, c.routeLength < 0 ? 99 : c.routeLength);
        if (c.routeLength > 0) {
            // Written between the two readings, so its time counts; the move is "right".
            EXPECT_EQ(arrivalReadAtReading, 1);
            EXPECT_EQ(route.routeStart, 2047);
            EXPECT_EQ(route.routeSteps[2047], 1);
            EXPECT_EQ(route.start, start);
            EXPECT_EQ(route.goal, goal);
        }
        const bool ended = c.loop != Loop::Runs || !c.loopRuns;
        EXPECT_EQ(run.ended(), ended);
        EXPECT_STREQ(run.verdict(), c.verdict);
        // Published only by a step that got past the first test; flags set before it stay
        // unpublished, as after a fresh begin.
        const bool published = c.endedBefore == Ended::No;
        EXPECT_EQ(run.isFound(), published && std::string(c.verdict) == "YES!");
        EXPECT_EQ(run.isNoPath(), published && std::string(c.verdict) == "NO PATH!");
    }
}

TEST_F(SearchRunTest, AWalledSeedEndsTheRunAfterTheStartMoved) {
    run.begin(route, [] {});
    const CellIndex wall = start;
    run.start = cellIndex(30, 30); // a click moved the start; the search grows from the seed
    world->presearchEnabled = 0;
    bool loopRan = false;
    run.step([&](CellIndex cell) { return cell == wall ? kWall : 0; }, [&] { loopRan = true; },
             [](CellIndex) { return 0; });
    EXPECT_FALSE(loopRan);
    EXPECT_TRUE(run.isNoPath());
}

TEST_F(SearchRunTest, TheBudgetRunsAtLeastOnceAndStopsWhenTheRunEnds) {
    run.begin(route, [] {});
    int iterations = 0;
    run.runBudget([&] { ++iterations; });
    EXPECT_EQ(iterations, 3);
    EXPECT_EQ(run.iterationsDone, 3);
    run.runBudget([&] {
        ++iterations;
        run.flagNoPath();
    });
    EXPECT_EQ(iterations, 4);
    EXPECT_EQ(run.iterationsDone, 4);
    run.iterationsPerStep = 0;
    run.runBudget([&] { ++iterations; });
    EXPECT_EQ(iterations, 5);
}

} // namespace
} // namespace wayscout

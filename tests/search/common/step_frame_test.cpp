#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "search/common/step_frame.h"

namespace wayscout {
namespace {

// A counter that advances 100 ticks a reading, so a timed part always measures 100.
int counterReadings = 0;
std::int64_t scriptedCounter() {
    ++counterReadings;
    return std::int64_t{100} * counterReadings;
}

enum class Loop { Runs, Finds, Exhausts };
enum class Ended { No, Found, NoPath };

struct FrameCase {
    const char* name;
    std::uint8_t presearch;
    std::uint8_t goalGroup; // the start's group is 1
    bool impassable;
    Ended ended;
    Loop loop;
    // Expected:
    bool loopRuns; // timed, and its iterations and ticks published to the World
    bool routeWritten;
    int flagsShown; // 0 none, 1 found, 2 no path, -1 left as they were
};

constexpr FrameCase kCases[] = {
    {"Running", 1, 1, false, Ended::No, Loop::Runs, true, false, 0},
    {"Finds", 1, 1, false, Ended::No, Loop::Finds, true, true, 1},
    {"Exhausts", 1, 1, false, Ended::No, Loop::Exhausts, true, true, 2},
    {"DifferentAreas", 1, 2, false, Ended::No, Loop::Finds, false, false, 2},
    {"DifferentAreasPresearchOff", 0, 2, false, Ended::No, Loop::Finds, true, true, 1},
    {"Impassable", 1, 1, true, Ended::No, Loop::Finds, false, false, 2},
    {"ImpassablePresearchOff", 0, 2, true, Ended::No, Loop::Finds, false, false, 2},
    {"AlreadyFound", 1, 2, true, Ended::Found, Loop::Runs, false, false, -1},
    {"AlreadyNoPath", 1, 1, false, Ended::NoPath, Loop::Runs, false, false, -1},
};

TEST(StepFrame, RunsTimesAndPublishesAsTheSearchStands) {
    setPerfCounterSource(&scriptedCounter);
    const CellIndex start = cellIndex(10, 10);
    const CellIndex goal = cellIndex(20, 20);
    for (const FrameCase& c : kCases) {
        SCOPED_TRACE(c.name);
        auto world = std::make_unique<World>();
        world->presearchEnabled = c.presearch;
        world->cells[start].group = 1;
        world->cells[goal].group = c.goalGroup;
        world->iterationsDone = -1;
        world->elapsedTicks = -1;

        std::int64_t ticks = 5; // from the search's startSearch
        std::int32_t iterationsDone = 0;
        bool found = c.ended == Ended::Found;
        bool noPath = c.ended == Ended::NoPath;
        int shownFound = 7;
        int shownNoPath = 7;
        bool loopRan = false;
        int routeWrittenAtReading = 0;
        counterReadings = 0;

        runStepFrame(
            StepFrameState{*world, ticks, iterationsDone, start, goal, c.impassable},
            [&] { return found || noPath; }, [&] { noPath = true; },
            [&] {
                loopRan = true;
                iterationsDone = 42;
                found = c.loop == Loop::Finds;
                noPath = c.loop == Loop::Exhausts;
            },
            [&] { routeWrittenAtReading = counterReadings; },
            [&] {
                shownFound = found ? 1 : 0;
                shownNoPath = noPath ? 1 : 0;
            });

        EXPECT_EQ(loopRan, c.loopRuns);
        EXPECT_EQ(counterReadings, c.loopRuns ? 2 : 0);
        // The route is written between the two readings: its time counts.
        EXPECT_EQ(routeWrittenAtReading, c.routeWritten ? 1 : 0);
        EXPECT_EQ(ticks, c.loopRuns ? 105 : 5);
        EXPECT_EQ(world->iterationsDone, c.loopRuns ? 42 : -1);
        EXPECT_EQ(world->elapsedTicks, c.loopRuns ? 105 : -1);
        if (c.flagsShown < 0) {
            EXPECT_EQ(shownFound, 7);
            EXPECT_EQ(shownNoPath, 7);
        } else {
            EXPECT_EQ(shownFound, c.flagsShown == 1 ? 1 : 0);
            EXPECT_EQ(shownNoPath, c.flagsShown == 2 ? 1 : 0);
        }
    }
    setPerfCounterSource(nullptr);
}

} // namespace
} // namespace wayscout

// What the three float A* searches over node records (the array one and the two linked-list
// ones) have in common besides their open structure and grid: the settings they copy, the
// distance estimate, the found and no-path bytes that are both their working flags and what
// they publish, the tick total, the timed terrain copy and search start, the step frame with
// its iteration budget and the route write.
//
// Each search holds one as a plain member and adds its own structures. Fields are public
// because the core is a private part of its search, which drives them directly, as the
// loops are written.
#pragma once

#include <cstdint>

#include "platform/perf_counter.h"
#include "search/common/ai_agent.h"
#include "search/common/distance_heuristic.h"
#include "search/common/iteration_budget.h"
#include "search/common/route_writer.h"
#include "search/common/step_frame.h"
#include "world/world.h"

namespace wayscout {

class FloatSearchCore {
public:
    FloatSearchCore(World& searchedWorld, AiAgent& firstRoute)
        : world(searchedWorld), route(&firstRoute) {}

    // start, goal, costByTerrain, distanceMethod, iterationsPerStep and directionCount; the
    // move costs are each search's own.
    void loadSettings();

    // The distance estimate from a cell to the goal, exact in double; each search rounds it
    // where it keeps it.
    double heuristic(CellIndex cell) const { return distance.estimate(cell); }

    // work() between two counter readings, the difference added to the tick total.
    template <class Work> void timed(Work work) {
        const std::int64_t before = queryPerformanceCounter();
        work();
        ticks += queryPerformanceCounter() - before;
    }

    // The timed start of a search: ticks from 0, the record's route cleared, the iteration
    // count and flags reset and the seed remembered, then seedSearch() resets the search's
    // own structures and seeds them with the start.
    template <class SeedSearch> void startSearch(AiAgent& newRoute, SeedSearch seedSearch) {
        ticks = 0;
        timed([&] {
            route = &newRoute;
            route->routeLength = 0;
            iterationsDone = 0;
            found = 0;
            noPath = 0;
            seed = start;
            seedSearch();
        });
    }

    // One frame: iterate() is one iteration, at least one runs; arrivalOf(cell) gives the
    // arrival direction the route is written from.
    template <class Iterate, class ArrivalOf>
    void step(bool startOrGoalImpassable, Iterate iterate, ArrivalOf arrivalOf) {
        runStepFrame(
            StepFrameState{world, ticks, iterationsDone, start, goal, startOrGoalImpassable},
            [this] { return ended(); }, [this] { noPath = 1; },
            [&] {
                runIterationBudget(iterationsPerStep, iterationsDone, iterate,
                                   [this] { return ended(); });
            },
            [&] { writeSearchRoute(*route, noPath != 0, seed, goal, arrivalOf); },
            [] {} /* found and noPath are the published bytes themselves */);
    }

    bool ended() const { return found != 0 || noPath != 0; }

    World& world;
    AiAgent* route;
    std::int64_t ticks = 0;
    std::int32_t iterationsPerStep = 0;
    std::int32_t iterationsDone = 0;
    std::uint8_t found = 0;
    std::uint8_t noPath = 0;
    std::uint8_t costByTerrain = 0;
    std::uint16_t directionCount = 0;
    CellIndex start = 0;
    CellIndex goal = 0;
    // The start of the last startSearch; the route ends there even if the start setting has
    // moved since.
    CellIndex seed = 0;
    // The distance method and the goal it measures to.
    DistanceHeuristic distance;
};

} // namespace wayscout

// The frame of one step, the same in every search: nothing once the search has ended; the
// presearch short-cut and the impassable start or goal end it at once, untimed; otherwise
// the search's own iterations run timed, the route is written when they end the search, and
// iterations and ticks are published to the World. Each search supplies its iterations and
// its own encoding of the working flags through the small interface below.
#pragma once

#include <cstdint>

#include "platform/perf_counter.h"
#include "world/world.h"

namespace wayscout {

// What a search hands to runStepFrame. The callables keep each search's flags and loop its
// own business while the frame stays in one place.
struct StepFrameState {
    World& world;
    std::int64_t& ticks;
    const std::int32_t& iterationsDone;
    CellIndex start;
    CellIndex goal;
    // Read from the search's own terrain copy. The seed counts too: a start moved after
    // startSearch leaves the search growing from the seed, which must not be a wall.
    bool startOrGoalImpassable;
};

// hasEnded(): the working flags say found or no path. flagNoPath(): set the no-path flag.
// runIterations(): up to iterationsPerStep iterations. writeRoute(): into the record.
// publish(): found and noPath from the working flags.
template <class HasEnded, class FlagNoPath, class RunIterations, class WriteRoute, class Publish>
void runStepFrame(const StepFrameState& state, HasEnded hasEnded, FlagNoPath flagNoPath,
                  RunIterations runIterations, WriteRoute writeRoute, Publish publish) {
    if (hasEnded()) {
        return;
    }
    const World& world = state.world;
    const bool differentAreas = world.presearchEnabled == 1 &&
                                world.cells[state.start].group != world.cells[state.goal].group;
    if (differentAreas || state.startOrGoalImpassable) {
        flagNoPath();
    } else {
        const std::int64_t before = queryPerformanceCounter();
        runIterations();
        if (hasEnded()) {
            writeRoute();
        }
        state.ticks += queryPerformanceCounter() - before;
        state.world.iterationsDone = state.iterationsDone;
        state.world.elapsedTicks = state.ticks;
    }
    publish();
}

} // namespace wayscout

// Maps, a counter and helpers the tests of the node-heap searches share.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/perf_counter.h"
#include "platform/recording_device_context.h"
#include "search/ai_agent.h"
#include "search/direction_table.h"
#include "world/world.h"

namespace wayscout::heap_search_test {

// Terrain 0 inside the border walls, labelled by the presearch.
inline std::unique_ptr<World> openWorld(CellIndex start, CellIndex goal) {
    auto world = std::make_unique<World>();
    world->fillTerrain(0);
    world->finishMap();
    world->start = start;
    world->goal = goal;
    return world;
}

// Walls everywhere but the listed cells.
inline std::unique_ptr<World> carvedWorld(CellIndex start, CellIndex goal,
                                          std::initializer_list<CellIndex> passable) {
    auto world = std::make_unique<World>();
    world->fillTerrain(kWall);
    for (CellIndex cell : passable) {
        world->cells[cell].terrain = 0;
    }
    world->finishMap();
    world->start = start;
    world->goal = goal;
    return world;
}

// A horizontal one-cell corridor from (x0, y) to (x1, y), walls elsewhere.
inline std::unique_ptr<World> corridorWorld(int x0, int x1, int y) {
    auto world = carvedWorld(cellIndex(x0, y), cellIndex(x1, y), {});
    for (int x = x0; x <= x1; ++x) {
        world->cells[cellIndex(x, y)].terrain = 0;
    }
    world->finishMap();
    return world;
}

// Walls around a cell, so a goal there is never reached; the presearch is turned off so
// the search has to find that out.
inline void encloseGoal(World& world) {
    const int gx = cellX(world.goal);
    const int gy = cellY(world.goal);
    for (int y = gy - 1; y <= gy + 1; ++y) {
        for (int x = gx - 1; x <= gx + 1; ++x) {
            if (x != gx || y != gy) {
                world.cells[cellIndex(x, y)].terrain = kWall;
            }
        }
    }
    world.finishMap();
    world.presearchEnabled = 0;
}

// A counter that advances by one at every reading, so each timed bracket adds one tick.
class CountingPerfCounter {
public:
    CountingPerfCounter() {
        reading() = 1000;
        setPerfCounterSource([] { return ++reading(); });
    }
    ~CountingPerfCounter() { setPerfCounterSource(nullptr); }
    CountingPerfCounter(const CountingPerfCounter&) = delete;
    CountingPerfCounter& operator=(const CountingPerfCounter&) = delete;

private:
    static std::int64_t& reading() {
        static std::int64_t value = 0;
        return value;
    }
};

template <class Search> void runToEnd(Search& search) {
    for (int steps = 0; steps < 1'000'000 && !search.isFound() && !search.isNoPath(); ++steps) {
        search.step();
    }
}

// The cell the route's moves lead to from its start.
inline CellIndex routeEnd(const AiAgent& route) {
    CellIndex cell = route.start;
    for (int i = 0; i < route.routeLength; ++i) {
        cell = stepCell(cell, kDirectionOffsets[route.routeSteps[route.routeStart + i]]);
    }
    return cell;
}

// The statistics block: the one right-aligned text of a paint.
inline std::string reportOf(const RecordingDeviceContext& dc) {
    for (const auto& entry : dc.texts()) {
        if (entry.align == TextAlign::Right) {
            return entry.text;
        }
    }
    return {};
}

} // namespace wayscout::heap_search_test

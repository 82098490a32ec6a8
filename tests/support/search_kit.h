// What the tests of every search build on: open and carved maps made in code, running a
// search to its end, a route's moves and where they lead, and a scripted time source.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/perf_counter.h"
#include "search/common/ai_agent.h"
#include "search/common/direction_table.h"
#include "world/world.h"

namespace wayscout::test_kit {

// Enough iterations a step for any search on these maps to finish in a step or a few.
inline constexpr std::int32_t kWholeSearch = 65536;

// The settings an open map is made with; the defaults are a new World's.
struct OpenMap {
    std::uint8_t terrain = 0;
    int directions = 8;
    std::int32_t iterationsPerStep = 1;
};

// `map.terrain` inside the border walls, labelled by the presearch, start and goal placed.
inline std::unique_ptr<World> openWorld(CellIndex start, CellIndex goal, OpenMap map = {}) {
    auto world = std::make_unique<World>();
    world->fillTerrain(map.terrain);
    world->finishMap();
    world->start = start;
    world->goal = goal;
    world->directionCount = static_cast<std::uint8_t>(map.directions);
    world->iterationsPerStep = map.iterationsPerStep;
    return world;
}

// Walls everywhere but the listed cells.
inline std::unique_ptr<World> carvedWorld(CellIndex start, CellIndex goal,
                                          const std::vector<CellIndex>& passable) {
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

// Steps until the search ends; returns the steps taken.
template <class Search> int runToEnd(Search& search) {
    int steps = 0;
    while (!search.isFound() && !search.isNoPath() && steps < 1'000'000) {
        search.step();
        ++steps;
    }
    return steps;
}

inline std::vector<int> routeMoves(const AiAgent& route) {
    std::vector<int> moves;
    for (int i = 0; i < route.routeLength; ++i) {
        moves.push_back(route.routeSteps[static_cast<std::size_t>(route.routeStart + i)]);
    }
    return moves;
}

// The cell the route's moves lead to from its start.
inline CellIndex routeEnd(const AiAgent& route) {
    CellIndex cell = route.start;
    for (int move : routeMoves(route)) {
        cell = stepCell(cell, kDirectionOffsets[static_cast<std::size_t>(move)]);
    }
    return cell;
}

// Stands in for the performance counter while it lives: each reading adds `stride` to the
// last, so every timed bracket measures a known amount.
class ScriptedPerfCounter {
public:
    explicit ScriptedPerfCounter(std::int64_t stride) {
        stride_ = stride;
        now_ = 0;
        readings_ = 0;
        setPerfCounterSource(&read);
    }
    ~ScriptedPerfCounter() { setPerfCounterSource(nullptr); }
    ScriptedPerfCounter(const ScriptedPerfCounter&) = delete;
    ScriptedPerfCounter& operator=(const ScriptedPerfCounter&) = delete;

    static void setStride(std::int64_t stride) { stride_ = stride; }
    static int readings() { return readings_; }

private:
    // The source is a plain function, so the script lives in statics: one counter at a time.
    static std::int64_t read() {
        ++readings_;
        now_ += stride_;
        return now_;
    }
    static inline std::int64_t stride_ = 0;
    static inline std::int64_t now_ = 0;
    static inline int readings_ = 0;
};

} // namespace wayscout::test_kit

// The helpers every search's tests use alike: maps built in code, running a search to its
// end and a route's moves. The per-family support headers bring these into their own
// namespaces and add what differs for their searches.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "search/common/ai_agent.h"
#include "world/world.h"

namespace wayscout::search_test_support {

// Terrain `terrain` inside the border walls, labelled by the presearch, start and goal placed.
inline std::unique_ptr<World> openWorld(CellIndex start, CellIndex goal, std::uint8_t terrain = 0) {
    auto world = std::make_unique<World>();
    world->fillTerrain(terrain);
    world->finishMap();
    world->start = start;
    world->goal = goal;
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

} // namespace wayscout::search_test_support

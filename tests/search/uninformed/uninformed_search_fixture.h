// Small helpers for the breadth-first, depth-first and Dijkstra tests: an open map with border
// walls, running a search to its end and reading a route's moves.
#pragma once

#include <memory>
#include <vector>

#include "search/common/ai_agent.h"
#include "world/world.h"

#include "tests/search/common/search_test_support.h"

namespace wayscout::testing {

// Terrain `terrain` inside the border walls, labelled; the whole map one area.
inline std::unique_ptr<World> openWorld(CellIndex start, CellIndex goal, int directions,
                                        std::uint8_t terrain = 0) {
    auto world = search_test_support::openWorld(start, goal, terrain);
    world->directionCount = static_cast<std::uint8_t>(directions);
    world->iterationsPerStep = 65536;
    return world;
}

// Steps until the search ends; a few steps of 65536 iterations finish any search here.
template <class Search> void runToEnd(Search& search) {
    for (int i = 0; i < 64 && !search.isFound() && !search.isNoPath(); ++i) {
        search.step();
    }
}

using search_test_support::routeMoves;

// The cell at the end of a route from `from`.
inline CellIndex followRoute(CellIndex from, const std::vector<int>& moves) {
    static constexpr int kOffsets[8] = {-256, 1, 256, -1, -255, 257, 255, -257};
    for (int move : moves) {
        from = static_cast<CellIndex>(from + kOffsets[move]);
    }
    return from;
}

} // namespace wayscout::testing

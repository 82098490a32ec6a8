// Hand-built maps, observations and the differences the tests of the two integer heap
// searches without closed state share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "search/no_closed/a_star_heap_integer_no_closed.h"
#include "search/no_closed/development_search.h"
#include "search/no_closed/no_closed_heap_search.h"
#include "world/world.h"

#include "tests/support/search_kit.h"

namespace wayscout::no_closed_test {

// Terrain 0 on the cells with x + y even and `other` on the rest: the zero-cost cells are
// joined diagonally, and under cost by terrain every other cell they reach stays open long,
// so the open set far outgrows the heap.
inline std::unique_ptr<World> checkerboardWorld(CellIndex start, CellIndex goal,
                                                std::uint8_t other) {
    auto world = test_kit::openWorld(start, goal);
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            world->cells[cellIndex(x, y)].terrain = ((x + y) % 2 == 0) ? 0 : other;
        }
    }
    world->finishMap();
    world->costByTerrain = 1;
    world->medianTerrainCost = 64.0f;
    world->iterationsPerStep = 1;
    return world;
}

inline std::vector<CellIndex> heapCells(const NoClosedHeapSearch& search) {
    std::vector<CellIndex> cells;
    for (int slot = 1; slot <= search.heapCount(); ++slot) {
        cells.push_back(search.heapSlot(slot).cell);
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

inline bool holds(const std::vector<CellIndex>& sorted, CellIndex cell) {
    return std::binary_search(sorted.begin(), sorted.end(), cell);
}

inline bool isReached(const NoClosedHeapSearch& search, CellIndex cell) {
    return (search.cellState(cell) & 16) != 0;
}

inline int arrivalDirection(const NoClosedHeapSearch& search, CellIndex cell) {
    return search.cellState(cell) >> 5;
}

// One iteration that starts with a full heap and reaches two or more new cells: the heap
// before it (without the cell it pops) and after it, and the new cells in push order.
struct OverfullIteration {
    std::vector<CellIndex> heldBefore;
    std::vector<CellIndex> pushed;
    std::vector<CellIndex> heldAfter;
    int heapCountAfter = 0;
};

// Steps the search one iteration at a time until such an iteration happens.
inline OverfullIteration findOverfullIteration(NoClosedHeapSearch& search) {
    OverfullIteration result;
    for (int guard = 0; guard < 200000 && !search.isFound() && !search.isNoPath(); ++guard) {
        if (search.heapCount() < kHeapCapacity) {
            search.step();
            continue;
        }
        std::vector<bool> reachedBefore(kCellCount);
        for (int cell = 0; cell < kCellCount; ++cell) {
            reachedBefore[static_cast<std::size_t>(cell)] =
                isReached(search, static_cast<CellIndex>(cell));
        }
        std::vector<CellIndex> before = heapCells(search);
        const CellIndex popped = search.heapSlot(1).cell;
        search.step();
        std::vector<CellIndex> pushed;
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (!reachedBefore[static_cast<std::size_t>(cell)] &&
                isReached(search, static_cast<CellIndex>(cell))) {
                pushed.push_back(static_cast<CellIndex>(cell));
            }
        }
        if (pushed.size() < 2) {
            continue;
        }
        // Neighbours are pushed in direction order.
        std::sort(pushed.begin(), pushed.end(), [&](CellIndex a, CellIndex b) {
            return arrivalDirection(search, a) < arrivalDirection(search, b);
        });
        before.erase(std::find(before.begin(), before.end(), popped));
        result.heldBefore = before;
        result.pushed = pushed;
        result.heldAfter = heapCells(search);
        result.heapCountAfter = search.heapCount();
        return result;
    }
    ADD_FAILURE() << "no iteration reached two new cells with a full heap";
    return result;
}

// A search over its own world and record.
template <class Algorithm> struct RunningSearch {
    std::unique_ptr<World> world;
    AiAgent record;
    std::unique_ptr<Algorithm> search;

    explicit RunningSearch(std::unique_ptr<World> w) : world(std::move(w)) {
        search = std::make_unique<Algorithm>(*world, record);
    }
    void runToEnd() { test_kit::runToEnd(*search); }
};

using Search = RunningSearch<AStarHeapIntegerNoClosed>;

// What the two searches do differently where their tests are shared, and the name a shared
// case's failure is traced with.
template <class Algorithm> struct Differences;
template <> struct Differences<AStarHeapIntegerNoClosed> {
    static constexpr const char* kName = "AStarHeapIntegerNoClosed";
    static constexpr std::uint8_t kDistanceMethodApplies = 0;
};
template <> struct Differences<DevelopmentSearch> {
    static constexpr const char* kName = "Development";
    static constexpr std::uint8_t kDistanceMethodApplies = 1;
};

} // namespace wayscout::no_closed_test

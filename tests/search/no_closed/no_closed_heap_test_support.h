// Hand-built maps and observations shared by the tests of the two integer heap searches.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/perf_counter.h"
#include "search/no_closed/a_star_heap_integer_no_closed.h"
#include "search/no_closed/no_closed_heap_search.h"
#include "world/world.h"

#include "tests/search/common/search_test_support.h"

namespace wayscout::testing_support {

// An open map: terrain 0 inside the border walls, presearch labels up to date.
inline std::unique_ptr<World> openWorld(CellIndex start, CellIndex goal) {
    auto world = search_test_support::openWorld(start, goal);
    world->iterationsPerStep = 65536;
    return world;
}

// Terrain 0 on the cells with x + y even and `other` on the rest: the zero-cost cells are
// joined diagonally, and under cost by terrain every other cell they reach stays open long,
// so the open set far outgrows the heap.
inline std::unique_ptr<World> checkerboardWorld(CellIndex start, CellIndex goal,
                                                std::uint8_t other) {
    auto world = openWorld(start, goal);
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

using search_test_support::routeMoves;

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

// A performance counter that advances by a fixed amount per reading, for exact tick totals.
class ScriptedCounter {
public:
    static constexpr std::int64_t kStep = 7;

    ScriptedCounter() {
        now_ = 1000;
        setPerfCounterSource(&read);
    }
    ~ScriptedCounter() { setPerfCounterSource(nullptr); }

private:
    static std::int64_t read() { return now_ += kStep; }
    static inline std::int64_t now_ = 0;
};

// A v4 search over its own world and record.
struct Search {
    std::unique_ptr<World> world;
    AiAgent record;
    std::unique_ptr<AStarHeapIntegerNoClosed> search;

    explicit Search(std::unique_ptr<World> w) : world(std::move(w)) {
        search = std::make_unique<AStarHeapIntegerNoClosed>(*world, record);
    }
    void runToEnd() {
        for (int guard = 0; guard < 100000 && !search->isFound() && !search->isNoPath(); ++guard) {
            search->step();
        }
    }
};

} // namespace wayscout::testing_support

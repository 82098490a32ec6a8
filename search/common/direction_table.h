// The nine-entry direction table every search and the host share: up, right, down, left,
// up-right, down-right, down-left, up-left, none. Each search keeps its own copy because
// the cost column has the search's own number type.
#pragma once

#include <array>
#include <cstdint>

#include "search/common/node_limits.h"
#include "world/world.h"

namespace wayscout {

constexpr std::array<std::int16_t, 9> kDirectionOffsets{-256, 1, 256, -1, -255, 257, 255, -257, 0};
constexpr std::array<std::uint8_t, 9> kDirectionReverse{2, 3, 0, 1, 6, 7, 4, 5, 0};
constexpr int kNoDirection = 8;
constexpr int kMoveCount = 8;

// The moves a search with this direction count tries: 4 or 8 as the commands set it; a larger
// count is taken as 8, since the table holds no further move.
constexpr int triedDirections(int directionCount) {
    return directionCount < kMoveCount ? directionCount : kMoveCount;
}

template <class Cost> struct Direction {
    Cost cost{};
    std::int16_t offset = 0;
    std::uint8_t reverse = 0;
};

template <class Cost> using DirectionTable = std::array<Direction<Cost>, 9>;

template <class Cost> void fillDirectionGeometry(DirectionTable<Cost>& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i].offset = kDirectionOffsets[i];
        table[i].reverse = kDirectionReverse[i];
    }
}

// Neighbour of a cell in 16-bit arithmetic; the border walls keep every search on the grid.
constexpr CellIndex stepCell(CellIndex cell, int offset) {
    return static_cast<CellIndex>(cell + offset);
}

// The cell a move with arrival direction d came from.
constexpr CellIndex parentCell(CellIndex cell, int arrivalDirection) {
    return stepCell(cell, kDirectionOffsets[kDirectionReverse[arrivalDirection & 7]]);
}

inline constexpr int kMaxViewWalk = static_cast<int>(kNodeRecordCount);

// The parent walk of the views: from a cell back towards the seed, calling visit(cell) on
// each cell before stepping to its parent, arrivalOf(cell) giving the cell's arrival
// direction. It ends at the seed (not the start setting, which a click may move in
// mid-search), at cell 0, a border corner no search reaches, or after kMaxViewWalk steps,
// because terrain edits in mid-search can leave the directions in a cycle. Returns the steps.
template <class ArrivalOf, class Visit>
int walkParentCells(CellIndex from, CellIndex seed, ArrivalOf arrivalOf, Visit visit) {
    int steps = 0;
    for (CellIndex cell = from; cell != seed && cell != 0 && steps < kMaxViewWalk; ++steps) {
        visit(cell);
        cell = parentCell(cell, arrivalOf(cell));
    }
    return steps;
}

} // namespace wayscout

// The grid entry the two linked-list A* searches share: their terrain copy with a visit state
// per cell, walls marked impassable so that one test per neighbour decides, and the arrival
// direction, which is never cleared, so cells outside the current search keep the value of
// an earlier one. A* Complete extends the entry with the index of the node holding the cell.
#pragma once

#include <cstddef>
#include <cstdint>

#include "search/common/dirty_blocks.h"
#include "world/world.h"

namespace wayscout {

enum ListVisitState : std::uint8_t {
    kListUnvisited = 0,
    kListImpassable = 1,
    kListOpen = 2,
    kListClosed = 3,
};

struct ListGridEntry {
    std::uint8_t terrain : 4 = 0;
    std::uint8_t visitState : 2 = kListUnvisited;
    std::uint8_t arrivalDirection = 0;
};

// Every cell unvisited, or impassable on a wall: open and closed marks are dropped, which
// lets a search that goes on after a terrain edit reach its cells again. alsoReset(entry)
// clears whatever else a search resets in the same pass; the rest of each entry is kept.
template <class Grid, class AlsoReset>
void dropVisitMarks(Grid& grid, std::size_t first, std::size_t end, AlsoReset alsoReset) {
    for (std::size_t cell = first; cell < end; ++cell) {
        auto& entry = grid[cell];
        entry.visitState = entry.terrain == kWall ? kListImpassable : kListUnvisited;
        alsoReset(entry);
    }
}
template <class Grid> void dropVisitMarks(Grid& grid) {
    dropVisitMarks(grid, 0, grid.size(), [](auto&) {});
}

// The same for the cells a search marked since the last drop: a new search resets only
// the cells the previous one reached.
template <class Grid, class AlsoReset>
void dropWrittenVisitMarks(Grid& grid, DirtyBlocks<kCellCount>& marked, AlsoReset alsoReset) {
    marked.clearWritten(
        [&](std::size_t first, std::size_t end) { dropVisitMarks(grid, first, end, alsoReset); });
}

// The World's terrain into the grid, then the marks dropped.
template <class Grid> void copyListTerrain(const World& world, Grid& grid) {
    for (std::size_t cell = 0; cell < grid.size(); ++cell) {
        grid[cell].terrain = world.cells[cell].terrain & 15;
    }
    dropVisitMarks(grid);
}

} // namespace wayscout

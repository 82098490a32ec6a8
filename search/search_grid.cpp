/*
 * Packs two facts into each cell's mark byte, the arrival direction in bits 4-7 and the visit
 * state in bits 0-3, beside a terrain copy. Visit states are derived again from the terrain on a
 * copy or a reset, and the marking methods share one packing function.
 */
#include "search/search_grid.h"

#include "search/direction_table.h"

namespace wayscout {

namespace {

constexpr std::uint8_t visitStateOf(std::uint8_t terrain) {
    return terrain == kWall ? kImpassable : kUnvisited;
}

} // namespace

void SearchGrid::copyTerrain(const World& world) {
    for (std::size_t cell = 0; cell < entries_.size(); ++cell) {
        entries_[cell].terrain = world.cells[cell].terrain;
    }
    resetVisits();
}

void SearchGrid::resetVisits() {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const GridEntry& entry = entries_[static_cast<std::size_t>(cell)];
        // The old direction is written back, so a reset renews the visit state only.
        setMark(static_cast<CellIndex>(cell), entry.mark >> 4, visitStateOf(entry.terrain));
    }
}

void SearchGrid::markOpen(CellIndex cell, int arrivalDirection) {
    setMark(cell, arrivalDirection, kOpen);
}

void SearchGrid::markClosed(CellIndex cell) {
    setMark(cell, arrivalDirection(cell), kClosed);
}

void SearchGrid::markSeed(CellIndex cell) {
    setMark(cell, kNoDirection, visitState(cell));
}

void SearchGrid::setMark(CellIndex cell, int arrivalDirection, int visitState) {
    entries_[cell].mark =
        static_cast<std::uint8_t>(((arrivalDirection & 15) << 4) | (visitState & 15));
}

} // namespace wayscout

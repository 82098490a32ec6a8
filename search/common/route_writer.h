// Writes a search's result into its agent record, the same way for every search: the moves
// are filled from the end of the 2048 route bytes backwards while walking from the goal to
// the seed, wrapping after position 0, so a longer path keeps its first (k mod 2048) moves.
//
// The walk ends at the cell the search was seeded from, not at the current start setting: a
// start moved with the mouse while a search runs would otherwise never be met. It is also
// bounded, because terrain edits in mid-search can leave the arrival directions in a cycle.
#pragma once

#include "search/common/ai_agent.h"
#include "search/common/direction_table.h"

namespace wayscout {

constexpr int kMaxParentWalk = kCellCount;

class RouteWriter {
public:
    explicit RouteWriter(AiAgent& record) : record_(record) {}

    // A search that ended with no path only clears the length; the old moves stay.
    void writeNoPath() { record_.routeLength = 0; }

    // arrivalOf(cell) yields the arrival direction 0..7 the search stored for the cell.
    template <class ArrivalOf>
    void writeFound(CellIndex seed, CellIndex goal, ArrivalOf arrivalOf) {
        begin();
        CellIndex cell = goal;
        for (int walked = 0; cell != seed && walked < kMaxParentWalk; ++walked) {
            const int direction = arrivalOf(cell) & 7;
            put(static_cast<std::uint8_t>(direction));
            cell = parentCell(cell, direction);
        }
        finish(seed, goal);
    }

private:
    void begin();
    void put(std::uint8_t direction);
    void finish(CellIndex seed, CellIndex goal);

    AiAgent& record_;
    int position_ = kRouteCapacity - 1;
    int lastWritten_ = -1;
};

// The route write that ends a search: after no path only the length is cleared, otherwise
// the moves from the seed to the goal are written.
template <class ArrivalOf>
void writeSearchRoute(AiAgent& record, bool noPath, CellIndex seed, CellIndex goal,
                      ArrivalOf arrivalOf) {
    RouteWriter writer(record);
    if (noPath) {
        writer.writeNoPath();
    } else {
        writer.writeFound(seed, goal, arrivalOf);
    }
}

} // namespace wayscout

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
        // The positions are locals: a long route is thousands of moves, and the byte stores
        // would have the compiler store and reload members around each one.
        int position = kRouteCapacity - 1;
        int lastWritten = -1;
        CellIndex cell = goal;
        for (int walked = 0; cell != seed && walked < kMaxParentWalk; ++walked) {
            const int direction = arrivalOf(cell) & 7;
            record_.routeSteps[static_cast<std::size_t>(position)] =
                static_cast<std::uint8_t>(direction);
            lastWritten = position;
            position = position == 0 ? kRouteCapacity - 1 : position - 1;
            cell = parentCell(cell, direction);
        }
        finish(seed, goal, lastWritten);
    }

private:
    void begin();
    // lastWritten is the position of the last move written, -1 for none.
    void finish(CellIndex seed, CellIndex goal, int lastWritten);

    AiAgent& record_;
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

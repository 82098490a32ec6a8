// The ground every solver of a comparison searches: which cells are walls (terrain 15) on
// one map, the moves allowed (4 or 8 directions, straight moves cost 1, a diagonal its
// factor) and the start and goal pairs. The peers and the reference read only this, so
// they solve exactly the problem the workbench's searches solve with uniform cost.
//
// Maps always carry their border walls, so a move from a passable cell never leaves the
// grid and a cell index plus a direction offset is always the neighbour.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "search/common/direction_table.h"
#include "world/world.h"

namespace wayscout::compare {

struct MoveModel {
    int directionCount = 4;    // 4: up, right, down, left; 8: the diagonals too
    double diagonalCost = 1.4; // a diagonal move's cost; a straight move costs 1
};

struct GridProblem {
    CellIndex start = 0;
    CellIndex goal = 0;
};

class ComparisonGrid {
public:
    explicit ComparisonGrid(const World& world);

    bool isWall(CellIndex cell) const { return walls_[cell] != 0; }

    // Calls visit(next, diagonal) for each passable neighbour of a passable cell, in the
    // direction table's order.
    template <class Visit> void forEachMove(CellIndex cell, int directionCount, Visit visit) const {
        const int count = directionCount == 8 ? 8 : 4;
        for (int direction = 0; direction < count; ++direction) {
            const CellIndex next = stepCell(cell, kDirectionOffsets[direction]);
            if (!isWall(next)) {
                visit(next, direction >= 4);
            }
        }
    }

private:
    std::array<std::uint8_t, kCellCount> walls_{};
};

// The octile distance for 8 directions (the diagonal part at its factor), Manhattan for 4:
// the exact cost on an open map, so admissible and consistent. Inline, as a user's own
// heuristic would be: the peers' searches call it for every cell they reach.
inline double gridDistance(CellIndex from, CellIndex to, const MoveModel& model) {
    const int dx = std::abs(cellX(from) - cellX(to));
    const int dy = std::abs(cellY(from) - cellY(to));
    if (model.directionCount != 8) {
        return dx + dy;
    }
    const int diagonal = std::min(dx, dy);
    return (std::max(dx, dy) - diagonal) + diagonal * model.diagonalCost;
}

} // namespace wayscout::compare

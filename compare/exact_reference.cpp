// Labels are pushed on every improvement and stale ones skipped when popped (lazy
// deletion); the goal's label is final when it is popped, since all costs are positive.
// Moves are checked by coordinates, not by index differences, so a step that would wrap from
// one row's end to the next row's start is refused even off the border walls.
#include "compare/exact_reference.h"

#include <functional>

namespace wayscout::compare {
namespace {

// The straight moves first, then the diagonals: up, right, down, left, then clockwise from
// up-right.
constexpr int kMoves[8][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};

} // namespace

ExactReference::ExactReference(const World& world, MoveRules rules)
    : rules_(rules), cost_(kCellCount), counts_(kCellCount), reached_(kCellCount, 0) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        walls_[static_cast<std::size_t>(cell)] =
            world.cells[static_cast<std::size_t>(cell)].terrain == kWall ? 1 : 0;
    }
}

bool ExactReference::passable(int x, int y) const {
    return x >= 0 && x < kGridSize && y >= 0 && y < kGridSize && !isWall(cellIndex(x, y));
}

std::optional<PathFault> ExactReference::moveFault(int x, int y, int dx, int dy) const {
    if (std::abs(dx) > 1 || std::abs(dy) > 1 || (dx == 0 && dy == 0)) {
        return PathFault::NotAStep;
    }
    const bool diagonal = dx != 0 && dy != 0;
    if (diagonal && rules_.directionCount != 8) {
        return PathFault::Diagonal;
    }
    if (!passable(x + dx, y + dy)) {
        return PathFault::OntoWall;
    }
    if (diagonal && !rules_.cornerCutting && !(passable(x + dx, y) && passable(x, y + dy))) {
        return PathFault::CutsCorner;
    }
    return std::nullopt;
}

std::optional<PathLength> ExactReference::leastCost(CellIndex start, CellIndex goal) {
    if (isWall(start) || isWall(goal)) {
        return std::nullopt;
    }
    if (++mark_ == 0) { // the marks wrapped: forget them all
        std::fill(reached_.begin(), reached_.end(), 0);
        mark_ = 1;
    }
    queue_.clear();
    reached_[start] = mark_;
    cost_[start] = 0.0;
    counts_[start] = PathLength{};
    queue_.push_back({0.0, start});
    const int moveCount = rules_.directionCount == 8 ? 8 : 4;
    while (!queue_.empty()) {
        std::pop_heap(queue_.begin(), queue_.end(), std::greater<>{});
        const Label label = queue_.back();
        queue_.pop_back();
        if (label.cost > cost_[label.cell]) {
            continue; // a stale label
        }
        if (label.cell == goal) {
            return counts_[label.cell];
        }
        const int x = cellX(label.cell);
        const int y = cellY(label.cell);
        for (int m = 0; m < moveCount; ++m) {
            const int dx = kMoves[m][0];
            const int dy = kMoves[m][1];
            if (moveFault(x, y, dx, dy)) {
                continue;
            }
            PathLength there = counts_[label.cell];
            ++(m >= 4 ? there.diagonalMoves : there.straightMoves);
            const double cost = there.cost(rules_.diagonalCost);
            const CellIndex next = cellIndex(x + dx, y + dy);
            if (reached_[next] == mark_ && cost_[next] <= cost) {
                continue;
            }
            reached_[next] = mark_;
            cost_[next] = cost;
            counts_[next] = there;
            queue_.push_back({cost, next});
            std::push_heap(queue_.begin(), queue_.end(), std::greater<>{});
        }
    }
    return std::nullopt;
}

PathCheck ExactReference::check(std::span<const CellIndex> cells, CellIndex start,
                                CellIndex goal) const {
    PathCheck result;
    const auto fail = [&result](std::size_t cell, PathFault fault) {
        if (!result.failure) {
            result.failure = FailingMove{cell, fault};
        }
    };
    if (cells.empty()) {
        fail(0, PathFault::NoCells);
        return result;
    }
    if (cells.front() != start) {
        fail(0, PathFault::WrongStart);
    }
    if (isWall(cells.front())) {
        fail(0, PathFault::StartOnWall);
    }
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const int x = cellX(cells[i - 1]);
        const int y = cellY(cells[i - 1]);
        const int dx = cellX(cells[i]) - x;
        const int dy = cellY(cells[i]) - y;
        if (const auto fault = moveFault(x, y, dx, dy)) {
            fail(i, *fault);
        }
        ++(dx != 0 && dy != 0 ? result.length.diagonalMoves : result.length.straightMoves);
    }
    if (cells.back() != goal) {
        fail(cells.size() - 1, PathFault::WrongGoal);
    }
    return result;
}

} // namespace wayscout::compare

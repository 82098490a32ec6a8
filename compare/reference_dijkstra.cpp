// Labels are pushed on every improvement and stale ones skipped when popped (lazy
// deletion); the goal's label is final when it is popped, since all costs are positive.
#include "compare/reference_dijkstra.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace wayscout::compare {

ReferenceDijkstra::ReferenceDijkstra(const ComparisonGrid& grid, MoveModel model)
    : grid_(grid), model_(model), cost_(kCellCount), counts_(kCellCount) {}

std::optional<PathLength> ReferenceDijkstra::leastCost(GridProblem problem) {
    if (grid_.isWall(problem.start) || grid_.isWall(problem.goal)) {
        return std::nullopt;
    }
    std::fill(cost_.begin(), cost_.end(), std::numeric_limits<double>::infinity());
    queue_.clear();
    cost_[problem.start] = 0.0;
    counts_[problem.start] = PathLength{};
    queue_.push_back({0.0, problem.start});
    while (!queue_.empty()) {
        std::pop_heap(queue_.begin(), queue_.end(), std::greater<>{});
        const Label label = queue_.back();
        queue_.pop_back();
        if (label.cost > cost_[label.cell]) {
            continue;
        }
        if (label.cell == problem.goal) {
            return counts_[label.cell];
        }
        const PathLength here = counts_[label.cell];
        grid_.forEachMove(label.cell, model_.directionCount, [&](CellIndex next, bool diagonal) {
            PathLength there = here;
            ++(diagonal ? there.diagonalMoves : there.straightMoves);
            const double cost = there.cost(model_.diagonalCost);
            if (cost < cost_[next]) {
                cost_[next] = cost;
                counts_[next] = there;
                queue_.push_back({cost, next});
                std::push_heap(queue_.begin(), queue_.end(), std::greater<>{});
            }
        });
    }
    return std::nullopt;
}

} // namespace wayscout::compare

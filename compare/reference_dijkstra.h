// The exact least cost of a problem, against which every solver's path is judged: a plain
// Dijkstra of the bench's own, kept apart from the solvers it checks (no heuristic, no
// closed set, its own queue discipline), so a fault shared with one of them is unlikely.
//
// Costs are carried as counts of straight and diagonal moves and compared by the one cost
// formula the path check uses, so an exact answer compares equal to the last bit.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "compare/comparison_grid.h"
#include "compare/path_check.h"

namespace wayscout::compare {

class ReferenceDijkstra {
public:
    ReferenceDijkstra(const ComparisonGrid& grid, MoveModel model);

    // The cheapest path's move counts; nothing when the goal cannot be reached (a wall at
    // either end included).
    std::optional<PathLength> leastCost(GridProblem problem);

private:
    struct Label {
        double cost;
        CellIndex cell;
        bool operator>(const Label& other) const { return cost > other.cost; }
    };

    const ComparisonGrid& grid_;
    MoveModel model_;
    std::vector<double> cost_;
    std::vector<PathLength> counts_;
    std::vector<Label> queue_;
};

} // namespace wayscout::compare

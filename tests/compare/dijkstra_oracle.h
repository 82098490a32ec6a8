// The least cost found the slow, obvious way, to hold the exact reference to: Dijkstra over
// every cell with a binary heap and lazy deletion, no estimate, the moves checked one by one
// by coordinates, lengths as move counts like the reference's.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "compare/exact_reference.h"
#include "world/world.h"

namespace wayscout::compare {

inline std::optional<PathLength> dijkstraLeastCost(const World& world, const MoveRules& rules,
                                                   CellIndex start, CellIndex goal) {
    const auto passable = [&world](int x, int y) {
        return x >= 0 && x < kGridSize && y >= 0 && y < kGridSize &&
               world.cells[cellIndex(x, y)].terrain != kWall;
    };
    if (!passable(cellX(start), cellY(start)) || !passable(cellX(goal), cellY(goal))) {
        return std::nullopt;
    }
    struct Label {
        double cost;
        CellIndex cell;
        bool operator>(const Label& other) const { return cost > other.cost; }
    };
    std::vector<std::optional<PathLength>> best(kCellCount);
    std::vector<Label> queue{{0.0, start}};
    best[start] = PathLength{};
    while (!queue.empty()) {
        std::pop_heap(queue.begin(), queue.end(), std::greater<>{});
        const Label label = queue.back();
        queue.pop_back();
        const PathLength here = *best[label.cell];
        if (label.cost > here.cost(rules.diagonalCost)) {
            continue;
        }
        if (label.cell == goal) {
            return here;
        }
        const int x = cellX(label.cell);
        const int y = cellY(label.cell);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const bool diagonal = dx != 0 && dy != 0;
                if ((dx == 0 && dy == 0) || (diagonal && rules.directionCount != 8) ||
                    !passable(x + dx, y + dy) ||
                    (diagonal && !rules.cornerCutting &&
                     !(passable(x + dx, y) && passable(x, y + dy)))) {
                    continue;
                }
                PathLength there = here;
                ++(diagonal ? there.diagonalMoves : there.straightMoves);
                const double cost = there.cost(rules.diagonalCost);
                std::optional<PathLength>& known = best[cellIndex(x + dx, y + dy)];
                if (known && known->cost(rules.diagonalCost) <= cost) {
                    continue;
                }
                known = there;
                queue.push_back({cost, cellIndex(x + dx, y + dy)});
                std::push_heap(queue.begin(), queue.end(), std::greater<>{});
            }
        }
    }
    return std::nullopt;
}

} // namespace wayscout::compare

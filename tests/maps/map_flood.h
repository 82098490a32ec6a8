// Floods of the tests' own, independent of the World's presearch: shortest move counts over
// free cells with 4 or 8 neighbours, and the number of connected pieces of free ground or of
// wall. Free ground pieces are 8-connected and wall pieces 4-connected, the pairing under
// which each wall piece not joined to the border walls is exactly one loop in the ground.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "world/world.h"

namespace wayscout::test {

inline bool isFree(const World& world, int x, int y) {
    return x >= 0 && y >= 0 && x < kGridSize && y < kGridSize && world.terrainAt(x, y) != kWall;
}

// Moves on the shortest way from start to goal over free cells; -1 when there is none.
inline int shortestMoves(const World& world, CellIndex start, CellIndex goal, int directions) {
    static constexpr int kSteps[8][2] = {{0, -1}, {1, 0}, {0, 1},  {-1, 0},
                                         {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    if (!isFree(world, cellX(start), cellY(start)) || !isFree(world, cellX(goal), cellY(goal))) {
        return -1;
    }
    std::vector<int> moves(kCellCount, -1);
    std::deque<CellIndex> queue{start};
    moves[start] = 0;
    while (!queue.empty()) {
        const CellIndex cell = queue.front();
        queue.pop_front();
        if (cell == goal) {
            return moves[cell];
        }
        for (int d = 0; d < directions; ++d) {
            const int x = cellX(cell) + kSteps[d][0];
            const int y = cellY(cell) + kSteps[d][1];
            if (!isFree(world, x, y) || moves[cellIndex(x, y)] >= 0) {
                continue;
            }
            moves[cellIndex(x, y)] = moves[cell] + 1;
            queue.push_back(cellIndex(x, y));
        }
    }
    return -1;
}

// Connected pieces of free cells (8-connected) or of wall cells (4-connected).
inline int countPieces(const World& world, bool walls) {
    std::vector<bool> seen(kCellCount, false);
    const int directions = walls ? 4 : 8;
    static constexpr int kSteps[8][2] = {{0, -1}, {1, 0}, {0, 1},  {-1, 0},
                                         {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    int pieces = 0;
    std::vector<int> stack;
    for (int start = 0; start < kCellCount; ++start) {
        if (seen[start] || (world.cells[start].terrain == kWall) != walls) {
            continue;
        }
        ++pieces;
        seen[start] = true;
        stack.push_back(start);
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            for (int d = 0; d < directions; ++d) {
                const int x = (cell & 255) + kSteps[d][0];
                const int y = (cell >> 8) + kSteps[d][1];
                if (x < 0 || y < 0 || x >= kGridSize || y >= kGridSize) {
                    continue;
                }
                const int n = cellIndex(x, y);
                if (!seen[n] && (world.cells[n].terrain == kWall) == walls) {
                    seen[n] = true;
                    stack.push_back(n);
                }
            }
        }
    }
    return pieces;
}

} // namespace wayscout::test

#include "search/float_heuristic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace wayscout {

double floatHeuristic(CellIndex cell, int goalX, int goalY, std::uint16_t distanceMethod) {
    const int dx = cellX(cell) - goalX;
    const int dy = cellY(cell) - goalY;
    const int squared = dx * dx + dy * dy;
    switch (distanceMethod) {
    case kManhattan:
        return std::abs(dx) + std::abs(dy);
    case kDiagonal:
        return std::max(std::abs(dx), std::abs(dy));
    case kPythagoras:
        return std::sqrt(static_cast<double>(squared));
    case kSimplePythagoras:
        return squared;
    default:
        return 0.0;
    }
}

} // namespace wayscout

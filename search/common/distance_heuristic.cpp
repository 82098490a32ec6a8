#include "search/common/distance_heuristic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "search/common/number_rules.h"

namespace wayscout {

void DistanceHeuristic::load(std::uint16_t distanceMethod, CellIndex goal) {
    distanceMethod_ = distanceMethod;
    goalX_ = cellX(goal);
    goalY_ = cellY(goal);
}

double distanceEstimate(CellIndex cell, int goalX, int goalY, std::uint16_t distanceMethod) {
    const int dx = cellX(cell) - goalX;
    const int dy = cellY(cell) - goalY;
    switch (distanceMethod) {
    case kManhattan:
        return std::abs(dx) + std::abs(dy);
    case kDiagonal:
        return std::max(std::abs(dx), std::abs(dy));
    case kPythagoras:
        return std::sqrt(static_cast<double>(dx * dx + dy * dy));
    case kSimplePythagoras:
        return dx * dx + dy * dy;
    default:
        return 0.0;
    }
}

double DistanceHeuristic::estimate(CellIndex cell) const {
    return distanceEstimate(cell, goalX_, goalY_, distanceMethod_);
}

float DistanceHeuristic::floatEstimate(CellIndex cell) const {
    return roundToFloat(estimate(cell));
}

std::uint32_t DistanceHeuristic::integerEstimate(CellIndex cell) const {
    return static_cast<std::uint32_t>(truncToInt64(estimate(cell)));
}

} // namespace wayscout

// The distance estimate from a cell to the goal, by the World's distance method: Manhattan,
// Diagonal, Pythagoras, Simple Pythagoras (the squared distance), 0 for any other method.
//
// One estimate serves the float searches and the integer ones: it is exact in double, and
// each number type takes it its own way (rounded once to float, or truncated to an integer
// that the 16-bit searches let wrap when they add it into f). Every method but Pythagoras
// gives a whole number below 2^24, which int, float and double all hold exactly, so those
// are computed in integers. Inline: the searches call it for every cell they reach.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "search/common/number_rules.h"
#include "world/world.h"

namespace wayscout {

enum DistanceMethod : std::uint16_t {
    kManhattan = 0,
    kDiagonal = 1,
    kPythagoras = 2,
    kSimplePythagoras = 3,
};

// The estimate of every method but Pythagoras, a whole number; 0 for an unknown method.
inline std::int32_t wholeDistanceEstimate(int dx, int dy, std::uint16_t distanceMethod) {
    switch (distanceMethod) {
    case kManhattan:
        return std::abs(dx) + std::abs(dy);
    case kDiagonal:
        return std::max(std::abs(dx), std::abs(dy));
    case kSimplePythagoras:
        return dx * dx + dy * dy;
    default:
        return 0;
    }
}

inline double pythagorasEstimate(int dx, int dy) {
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

// The estimate from a cell to the goal at (goalX, goalY), exact in double.
inline double distanceEstimate(CellIndex cell, int goalX, int goalY, std::uint16_t distanceMethod) {
    const int dx = cellX(cell) - goalX;
    const int dy = cellY(cell) - goalY;
    return distanceMethod == kPythagoras ? pythagorasEstimate(dx, dy)
                                         : wholeDistanceEstimate(dx, dy, distanceMethod);
}

class DistanceHeuristic {
public:
    void load(std::uint16_t distanceMethod, CellIndex goal) {
        distanceMethod_ = distanceMethod;
        goalX_ = cellX(goal);
        goalY_ = cellY(goal);
    }

    double estimate(CellIndex cell) const {
        return distanceEstimate(cell, goalX_, goalY_, distanceMethod_);
    }
    float floatEstimate(CellIndex cell) const {
        const int dx = cellX(cell) - goalX_;
        const int dy = cellY(cell) - goalY_;
        return distanceMethod_ == kPythagoras
                   ? roundToFloat(pythagorasEstimate(dx, dy))
                   : static_cast<float>(wholeDistanceEstimate(dx, dy, distanceMethod_));
    }
    // Up to 130050 for Simple Pythagoras, so it does not fit 16 bits.
    std::uint32_t integerEstimate(CellIndex cell) const {
        const int dx = cellX(cell) - goalX_;
        const int dy = cellY(cell) - goalY_;
        return distanceMethod_ == kPythagoras
                   ? static_cast<std::uint32_t>(truncToInt64(pythagorasEstimate(dx, dy)))
                   : static_cast<std::uint32_t>(wholeDistanceEstimate(dx, dy, distanceMethod_));
    }

    std::uint16_t distanceMethod() const { return distanceMethod_; }
    std::int32_t goalX() const { return goalX_; }
    std::int32_t goalY() const { return goalY_; }

private:
    std::uint16_t distanceMethod_ = 0;
    std::int32_t goalY_ = 0;
    std::int32_t goalX_ = 0;
};

} // namespace wayscout

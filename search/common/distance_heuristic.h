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

// The estimate of every method but Pythagoras, a whole number; 0 for an unknown method.
inline std::int32_t wholeDistanceEstimate(int dx, int dy, DistanceMethod distanceMethod) {
    switch (distanceMethod) {
    case DistanceMethod::kManhattan:
        return std::abs(dx) + std::abs(dy);
    case DistanceMethod::kDiagonal:
        return std::max(std::abs(dx), std::abs(dy));
    case DistanceMethod::kSimplePythagoras:
        return dx * dx + dy * dy;
    default:
        return 0;
    }
}

inline double pythagorasEstimate(int dx, int dy) {
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

// The estimate from a cell to the goal at (goalX, goalY), exact in double.
inline double distanceEstimate(CellIndex cell, int goalX, int goalY,
                               DistanceMethod distanceMethod) {
    const int dx = cellX(cell) - goalX;
    const int dy = cellY(cell) - goalY;
    return distanceMethod == DistanceMethod::kPythagoras
               ? pythagorasEstimate(dx, dy)
               : wholeDistanceEstimate(dx, dy, distanceMethod);
}

// The estimates by number type, from a cell's offset to the goal. Every method but
// Pythagoras gives a whole number below 2^24, exact in float.
inline float floatDistanceEstimate(int dx, int dy, DistanceMethod distanceMethod) {
    return distanceMethod == DistanceMethod::kPythagoras
               ? roundToFloat(pythagorasEstimate(dx, dy))
               : static_cast<float>(wholeDistanceEstimate(dx, dy, distanceMethod));
}
// Up to 130050 for Simple Pythagoras, so it does not fit 16 bits.
inline std::uint32_t integerDistanceEstimate(int dx, int dy, DistanceMethod distanceMethod) {
    return distanceMethod == DistanceMethod::kPythagoras
               ? static_cast<std::uint32_t>(truncToInt64(pythagorasEstimate(dx, dy)))
               : static_cast<std::uint32_t>(wholeDistanceEstimate(dx, dy, distanceMethod));
}

// A method the four do not name; its estimate is 0.
inline constexpr DistanceMethod kNoDistanceMethod{4};

// The estimate of a method fixed when compiled, for a loop that estimates many cells: the
// method is tested once for the loop instead of at every cell.
template <DistanceMethod kMethod> class FixedMethodEstimate {
public:
    FixedMethodEstimate(std::int32_t goalX, std::int32_t goalY) : goalX_(goalX), goalY_(goalY) {}

    float floatEstimate(CellIndex cell) const {
        return floatDistanceEstimate(cellX(cell) - goalX_, cellY(cell) - goalY_, kMethod);
    }
    std::uint32_t integerEstimate(CellIndex cell) const {
        return integerDistanceEstimate(cellX(cell) - goalX_, cellY(cell) - goalY_, kMethod);
    }

private:
    std::int32_t goalX_;
    std::int32_t goalY_;
};

class DistanceHeuristic {
public:
    void load(DistanceMethod distanceMethod, CellIndex goal) {
        distanceMethod_ = distanceMethod;
        goalX_ = cellX(goal);
        goalY_ = cellY(goal);
    }

    double estimate(CellIndex cell) const {
        return distanceEstimate(cell, goalX_, goalY_, distanceMethod_);
    }
    float floatEstimate(CellIndex cell) const {
        return floatDistanceEstimate(cellX(cell) - goalX_, cellY(cell) - goalY_, distanceMethod_);
    }
    std::uint32_t integerEstimate(CellIndex cell) const {
        return integerDistanceEstimate(cellX(cell) - goalX_, cellY(cell) - goalY_, distanceMethod_);
    }

    // Calls visit(estimate) with the FixedMethodEstimate of the loaded method.
    template <class Visit> void withFixedMethod(Visit visit) const {
        switch (distanceMethod_) {
        case DistanceMethod::kManhattan:
            visit(FixedMethodEstimate<DistanceMethod::kManhattan>(goalX_, goalY_));
            break;
        case DistanceMethod::kDiagonal:
            visit(FixedMethodEstimate<DistanceMethod::kDiagonal>(goalX_, goalY_));
            break;
        case DistanceMethod::kPythagoras:
            visit(FixedMethodEstimate<DistanceMethod::kPythagoras>(goalX_, goalY_));
            break;
        case DistanceMethod::kSimplePythagoras:
            visit(FixedMethodEstimate<DistanceMethod::kSimplePythagoras>(goalX_, goalY_));
            break;
        default:
            visit(FixedMethodEstimate<kNoDistanceMethod>(goalX_, goalY_));
            break;
        }
    }

    DistanceMethod distanceMethod() const { return distanceMethod_; }
    std::int32_t goalX() const { return goalX_; }
    std::int32_t goalY() const { return goalY_; }

private:
    DistanceMethod distanceMethod_ = DistanceMethod::kManhattan;
    std::int32_t goalY_ = 0;
    std::int32_t goalX_ = 0;
};

} // namespace wayscout

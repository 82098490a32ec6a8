// The distance estimate from a cell to the goal, by the World's distance method: Manhattan,
// Diagonal, Pythagoras, Simple Pythagoras (the squared distance), 0 for any other method.
//
// One estimate serves the float searches and the integer ones: it is computed exactly in
// double, and each number type takes it its own way (rounded once to float, or truncated to
// an integer that the 16-bit searches let wrap when they add it into f).
#pragma once

#include <cstdint>

#include "world/world.h"

namespace wayscout {

enum DistanceMethod : std::uint16_t {
    kManhattan = 0,
    kDiagonal = 1,
    kPythagoras = 2,
    kSimplePythagoras = 3,
};

// The estimate from a cell to the goal at (goalX, goalY), exact in double.
double distanceEstimate(CellIndex cell, int goalX, int goalY, std::uint16_t distanceMethod);

class DistanceHeuristic {
public:
    void load(std::uint16_t distanceMethod, CellIndex goal);

    double estimate(CellIndex cell) const;
    float floatEstimate(CellIndex cell) const;
    // Up to 130050 for Simple Pythagoras, so it does not fit 16 bits.
    std::uint32_t integerEstimate(CellIndex cell) const;

    std::uint16_t distanceMethod() const { return distanceMethod_; }
    std::int32_t goalX() const { return goalX_; }
    std::int32_t goalY() const { return goalY_; }

private:
    std::uint16_t distanceMethod_ = 0;
    std::int32_t goalY_ = 0;
    std::int32_t goalX_ = 0;
};

} // namespace wayscout

// The distance estimate of the float A* searches (array, linked list and complete): one
// function so that the three agree to the last bit. It returns a double; each search rounds
// it to float where it keeps it, and the linked-list search feeds it unrounded into f.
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

// Any other method estimates 0, which turns the search into a uniform-cost one.
double floatHeuristic(CellIndex cell, int goalX, int goalY, std::uint16_t distanceMethod);

} // namespace wayscout

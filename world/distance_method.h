// How the informed searches estimate the distance to the goal. The numbers are the ones the
// menu commands, presets and runner options store, so they stay fixed; a World may hold a
// number none of these name, for which every estimate is 0.
#pragma once

#include <cstdint>

namespace wayscout {

enum class DistanceMethod : std::uint16_t {
    kManhattan = 0,
    kDiagonal = 1,
    kPythagoras = 2,
    kSimplePythagoras = 3,
};

} // namespace wayscout

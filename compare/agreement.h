// How a solver's answer agrees with the exact reference: its path, checked by the reference
// (start at the start, end at the goal, allowed moves only), and its cost compared with the
// least cost. A solver that skips work shows up here as a missed or longer path, never as a
// fast row.
#pragma once

#include <cstdint>
#include <optional>

#include "compare/exact_reference.h"

namespace wayscout::compare {

enum class Agreement : std::uint8_t {
    Exact,      // found, and as short as the reference's
    NoPathBoth, // neither found a path
    Longer,     // a valid path, but dearer than the least cost
    Missed,     // no path reported where one exists
    Invalid,    // a path that is not one, or a path where none exists
};

// leastCost: the reference's cost, nothing when the goal cannot be reached; path: the
// solver's path's length, nothing when it reported no path or gave an invalid one.
Agreement judge(bool reportedFound, const std::optional<PathLength>& path,
                const std::optional<double>& leastCost, double diagonalCost);

} // namespace wayscout::compare

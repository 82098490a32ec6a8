// Lengths under the grid benchmarks' rules on the grid as the World holds it: 8 directions,
// a straight move costs 1 and a diagonal the square root of 2, and a diagonal is allowed only
// when both cells beside it are passable (no corner cutting). Every cell but a wall is
// passable; terrain costs play no part.
//
// The reference is an exact A* of the runner's own with the octile distance, which stays
// admissible and consistent when corner cutting is ruled out, since that only removes moves.
// Lengths are carried as counts of straight and diagonal moves, so two searches that agree
// on a path agree on its length to the last bit.
#pragma once

#include <array>
#include <cstdint>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

#include "world/world.h"

namespace wayscout::cli {

struct OctileLength {
    int straight = 0;
    int diagonal = 0;

    double value() const { return straight + diagonal * std::numbers::sqrt2; }
};

struct PathCheck {
    OctileLength length; // its moves counted, whether they are allowed or not
    bool valid = false;  // from start to goal by allowed moves only
};

class BenchmarkReference {
public:
    // The walls are copied: later changes to the World are not seen.
    explicit BenchmarkReference(const World& world);

    // The shortest path's length; nothing when the goal cannot be reached, a wall at either
    // end included.
    std::optional<OctileLength> shortest(CellIndex start, CellIndex goal);

    // A path given as its cells, start and goal included.
    PathCheck check(std::span<const CellIndex> cells, CellIndex start, CellIndex goal) const;

    bool isWall(CellIndex cell) const { return walls_[cell] != 0; }

private:
    // A move by (dx, dy), each -1, 0 or 1, that the rules allow from a passable cell.
    bool allows(int x, int y, int dx, int dy) const;
    bool passable(int x, int y) const;

    struct OpenEntry {
        double f;
        double g;
        CellIndex cell;
        bool operator>(const OpenEntry& other) const { return f > other.f; }
    };

    std::array<std::uint8_t, kCellCount> walls_{};
    // Per cell, valid only where reached_ holds the current search's mark.
    std::vector<double> g_;
    std::vector<OctileLength> counts_;
    std::vector<std::uint32_t> reached_;
    std::uint32_t mark_ = 0;
    std::vector<OpenEntry> open_;
};

} // namespace wayscout::cli

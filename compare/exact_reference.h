// The exact least cost of a problem under given move rules, against which every answer is
// judged (the runner's scenario runs and the side-by-side comparison alike): an A* of its own,
// written for these grids and kept apart from the searches it checks (its own open list, move
// table and cell state, nothing of search/ nor of the comparison's yardsticks), so a fault
// shared with one of them is unlikely. Every cell but a wall is passable; terrain costs play no
// part.
//
// Lengths are carried as counts of straight and diagonal moves and costed by one formula, so
// two answers that agree on a path's moves agree on its cost to the last bit.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

#include "world/world.h"

namespace wayscout::compare {

// How a path may move: a straight move costs 1, a diagonal diagonalCost. Where corners may not
// be cut, a diagonal needs both cells beside it passable.
struct MoveRules {
    int directionCount = 4; // 4: up, right, down, left; 8: the diagonals too
    double diagonalCost = 1.4;
    bool cornerCutting = true; // as the workbench's searches move

    bool operator==(const MoveRules&) const = default;
};

// The grid benchmarks' rules, under which their published optimal lengths hold.
inline constexpr MoveRules kBenchmarkRules{8, std::numbers::sqrt2, false};

// The moves of a path, counted by kind; its cost at a diagonal cost follows from the counts.
struct PathLength {
    int straightMoves = 0;
    int diagonalMoves = 0;

    int moves() const { return straightMoves + diagonalMoves; }
    double cost(double diagonalCost) const { return straightMoves + diagonalMoves * diagonalCost; }
};

// The least cost between two cells on an open map: octile for 8 directions (the diagonal part
// at its cost), Manhattan for 4, so admissible and consistent while a diagonal costs between 1
// and 2. Inline, as a user's own heuristic would be: the peers call it for every cell they reach.
inline double distance(CellIndex from, CellIndex to, const MoveRules& rules) {
    const int dx = std::abs(cellX(from) - cellX(to));
    const int dy = std::abs(cellY(from) - cellY(to));
    if (rules.directionCount != 8) {
        return dx + dy;
    }
    const int diagonal = std::min(dx, dy);
    return (std::max(dx, dy) - diagonal) + diagonal * rules.diagonalCost;
}

enum class PathFault : std::uint8_t {
    NoCells,     // the path is empty
    WrongStart,  // its first cell is not the start
    StartOnWall, // the start is a wall
    NotAStep,    // the next cell is no neighbour: a jump, a wrap round a row, standing still
    Diagonal,    // a diagonal move where only 4 directions are allowed
    OntoWall,    // a move onto a wall
    CutsCorner,  // a diagonal past a wall beside it where corners may not be cut
    WrongGoal,   // its last cell is not the goal
};

struct FailingMove {
    std::size_t cell = 0; // the index of the cell where the path fails (a move's target)
    PathFault fault = PathFault::NoCells;
};

struct PathCheck {
    PathLength length;                  // every move counted, whether allowed or not
    std::optional<FailingMove> failure; // the first; nothing: a path of the problem

    bool valid() const { return !failure; }
    // The first move that breaks the rules, counted from 0 (move i leads from cell i to cell
    // i + 1); a path that fails at its first cell, or has none, fails at move 0.
    std::optional<std::size_t> brokenMove() const {
        if (!failure) {
            return std::nullopt;
        }
        return failure->cell == 0 ? 0 : failure->cell - 1;
    }
    // The length of a path of the problem; nothing for any other.
    std::optional<PathLength> validLength() const {
        return failure ? std::nullopt : std::optional<PathLength>(length);
    }
};

class ExactReference {
public:
    // The walls are copied: later changes to the World are not seen. A copy shares nothing
    // with the original, so each thread can search with its own.
    ExactReference(const World& world, MoveRules rules);

    const MoveRules& rules() const { return rules_; }
    bool isWall(CellIndex cell) const { return walls_[cell] != 0; }

    // The cheapest path's move counts; nothing when the goal cannot be reached, a wall at
    // either end included.
    std::optional<PathLength> leastCost(CellIndex start, CellIndex goal);

    // A path given as its cells, start and goal included.
    PathCheck check(std::span<const CellIndex> cells, CellIndex start, CellIndex goal) const;

private:
    // Why the move by (dx, dy) from the passable cell (x, y) is not allowed; nothing if it is.
    std::optional<PathFault> moveFault(int x, int y, int dx, int dy) const;
    bool passable(int x, int y) const;

    // Per cell: the search it was last reached in and whether it is closed, as one mark (see
    // startMarks), and its best move counts so far, valid only under the current marks. A
    // path visits each cell once at most, so its counts fit 16 bits.
    struct CellState {
        std::uint32_t mark = 0;
        std::uint16_t straightMoves = 0;
        std::uint16_t diagonalMoves = 0;
    };
    struct OpenEntry {
        std::uint64_t key; // the bits of f: the cost so far plus the estimate
        CellIndex cell;
    };

    double costOf(const CellState& state) const {
        return state.straightMoves + state.diagonalMoves * rules_.diagonalCost;
    }
    // The cost of the counts reached at cell plus the estimate's counts from there.
    double estimatedTotal(const CellState& reached, CellIndex cell, CellIndex goal) const;
    void prepareSearches();
    void startMarks();
    std::size_t bucketOf(std::uint64_t key) const;
    void addEntry(OpenEntry entry);
    void push(double f, CellIndex cell); // f raised to the last taken out where rounding fell
    std::optional<CellIndex> popBest();  // nothing when the open list is empty

    MoveRules rules_;
    std::vector<std::uint8_t> walls_;
    // Per cell, bit m set where the move kMoves[m] from it is allowed under the rules; with
    // cells_, empty until the first search.
    std::vector<std::uint8_t> allowedMoves_;
    std::vector<CellState> cells_;
    std::uint32_t reachedMark_ = 0; // closedMark_ - 1
    std::uint32_t closedMark_ = 0;
    // The open list, a radix heap: bucket 0 holds the entries at lastKey_, bucket i those
    // whose highest bit that differs from it is bit i - 1.
    std::array<std::vector<OpenEntry>, 65> buckets_;
    std::uint64_t lastKey_ = 0;
    std::uint64_t filledBuckets_ = 0; // bit i - 1 set where bucket i holds entries
};

} // namespace wayscout::compare

// A* with the octile estimate (Manhattan for 4 directions), which is consistent while a
// diagonal costs between 1 and 2: the first time a cell leaves the open list its cost is the
// least, whatever the order among equal f, so it is closed then and never opened again, and
// the goal's counts are final when it leaves. Entries are pushed on every improvement and
// stale ones skipped when they come out (lazy deletion).
//
// With a consistent estimate the f taken out never falls, so the open list is a radix heap:
// buckets by the highest bit in which an entry's f differs from the last f taken out (a
// non-negative double's bits order as its value does), only the lowest filled bucket ever
// sorted out, by one pass. Entries at the last f itself come out last in, first out, so of
// equal f the one reached last goes first, which on open ground follows one path to the goal
// instead of widening a front of ties. A cell's f is the cost of its move counts plus the
// estimate's, so paths of the same moves get the same f to the bit; where different moves
// cost the same (diagonals at 1.4: five of them against seven straight moves) rounding may put
// an f a few units of the last place below the last taken out, and it is taken as that one.
//
// The moves a cell allows are worked out once per map, by the same rule the path check uses:
// by coordinates, not by index differences, so a step that would wrap from one row's end to
// the next row's start is refused even off the border walls.
#include "compare/exact_reference.h"

#include <bit>
#include <limits>

namespace wayscout::compare {
namespace {

// The straight moves first, then the diagonals: up, right, down, left, then clockwise from
// up-right.
constexpr int kMoves[8][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
constexpr int kStraightMoveCount = 4;

constexpr int indexStep(int move) {
    return kMoves[move][1] * kGridSize + kMoves[move][0];
}

static_assert(kCellCount - 1 <= std::numeric_limits<std::uint16_t>::max(),
              "a path's move counts must fit the cell state");

} // namespace

ExactReference::ExactReference(const World& world, MoveRules rules)
    : rules_(rules), walls_(kCellCount) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        walls_[static_cast<std::size_t>(cell)] =
            world.cells[static_cast<std::size_t>(cell)].terrain == kWall ? 1 : 0;
    }
}

// Made at the first search, so a reference that only checks paths never pays for them.
void ExactReference::prepareSearches() {
    if (!cells_.empty()) {
        return;
    }
    cells_.resize(kCellCount);
    allowedMoves_.resize(kCellCount);
    const int moveCount = rules_.directionCount == 8 ? 8 : kStraightMoveCount;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const auto index = static_cast<CellIndex>(cell);
        if (isWall(index)) {
            continue;
        }
        unsigned allowed = 0;
        for (int m = 0; m < moveCount; ++m) {
            if (!moveFault(cellX(index), cellY(index), kMoves[m][0], kMoves[m][1])) {
                allowed |= 1U << static_cast<unsigned>(m);
            }
        }
        allowedMoves_[index] = static_cast<std::uint8_t>(allowed);
    }
}

bool ExactReference::passable(int x, int y) const {
    return x >= 0 && x < kGridSize && y >= 0 && y < kGridSize && !isWall(cellIndex(x, y));
}

std::optional<PathFault> ExactReference::moveFault(int x, int y, int dx, int dy) const {
    if (std::abs(dx) > 1 || std::abs(dy) > 1 || (dx == 0 && dy == 0)) {
        return PathFault::NotAStep;
    }
    const bool diagonal = dx != 0 && dy != 0;
    if (diagonal && rules_.directionCount != 8) {
        return PathFault::Diagonal;
    }
    if (!passable(x + dx, y + dy)) {
        return PathFault::OntoWall;
    }
    if (diagonal && !rules_.cornerCutting && !(passable(x + dx, y) && passable(x, y + dy))) {
        return PathFault::CutsCorner;
    }
    return std::nullopt;
}

// Two marks a search: a cell whose mark is neither is unreached, so nothing is cleared before
// a search. When the marks run out, every cell is cleared once.
void ExactReference::startMarks() {
    if (closedMark_ > std::numeric_limits<std::uint32_t>::max() - 2) {
        std::fill(cells_.begin(), cells_.end(), CellState{});
        closedMark_ = 0;
    }
    reachedMark_ = closedMark_ + 1;
    closedMark_ = reachedMark_ + 1;
}

std::size_t ExactReference::bucketOf(std::uint64_t key) const {
    return key == lastKey_ ? 0 : static_cast<std::size_t>(64 - std::countl_zero(key ^ lastKey_));
}

void ExactReference::addEntry(OpenEntry entry) {
    const std::size_t bucket = bucketOf(entry.key);
    buckets_[bucket].push_back(entry);
    if (bucket != 0) {
        filledBuckets_ |= std::uint64_t{1} << (bucket - 1);
    }
}

void ExactReference::push(double f, CellIndex cell) {
    addEntry({std::max(std::bit_cast<std::uint64_t>(f), lastKey_), cell});
}

std::optional<CellIndex> ExactReference::popBest() {
    if (buckets_[0].empty()) {
        if (filledBuckets_ == 0) {
            return std::nullopt;
        }
        const auto lowest = static_cast<std::size_t>(std::countr_zero(filledBuckets_)) + 1;
        filledBuckets_ &= filledBuckets_ - 1;
        std::vector<OpenEntry>& sorting = buckets_[lowest];
        lastKey_ =
            std::min_element(sorting.begin(), sorting.end(),
                             [](const OpenEntry& a, const OpenEntry& b) { return a.key < b.key; })
                ->key;
        // Each entry now differs from the last key in a lower bit than before.
        for (const OpenEntry& entry : sorting) {
            addEntry(entry);
        }
        sorting.clear();
    }
    const CellIndex cell = buckets_[0].back().cell;
    buckets_[0].pop_back();
    return cell;
}

double ExactReference::estimatedTotal(const CellState& reached, CellIndex cell,
                                      CellIndex goal) const {
    const int dx = std::abs(cellX(cell) - cellX(goal));
    const int dy = std::abs(cellY(cell) - cellY(goal));
    const int diagonals = rules_.directionCount == 8 ? std::min(dx, dy) : 0;
    const int straights = dx + dy - 2 * diagonals;
    return (reached.straightMoves + straights) +
           (reached.diagonalMoves + diagonals) * rules_.diagonalCost;
}

std::optional<PathLength> ExactReference::leastCost(CellIndex start, CellIndex goal) {
    if (isWall(start) || isWall(goal)) {
        return std::nullopt;
    }
    prepareSearches();
    startMarks();
    for (std::vector<OpenEntry>& bucket : buckets_) {
        bucket.clear();
    }
    filledBuckets_ = 0;
    lastKey_ = 0;
    cells_[start] = {reachedMark_, 0, 0};
    push(estimatedTotal(cells_[start], start, goal), start);
    while (const std::optional<CellIndex> best = popBest()) {
        const CellIndex cell = *best;
        CellState& here = cells_[cell];
        if (here.mark == closedMark_) {
            continue; // a stale entry: the cell came out before at a lower cost
        }
        here.mark = closedMark_;
        if (cell == goal) {
            return PathLength{here.straightMoves, here.diagonalMoves};
        }
        for (unsigned moves = allowedMoves_[cell]; moves != 0; moves &= moves - 1) {
            const int m = std::countr_zero(moves);
            const auto next = static_cast<CellIndex>(cell + indexStep(m));
            CellState& there = cells_[next];
            if (there.mark == closedMark_) {
                continue;
            }
            const bool diagonal = m >= kStraightMoveCount;
            const CellState reached{
                reachedMark_, static_cast<std::uint16_t>(here.straightMoves + (diagonal ? 0 : 1)),
                static_cast<std::uint16_t>(here.diagonalMoves + (diagonal ? 1 : 0))};
            if (there.mark == reachedMark_ && costOf(there) <= costOf(reached)) {
                continue;
            }
            there = reached;
            push(estimatedTotal(reached, next, goal), next);
        }
    }
    return std::nullopt;
}

PathCheck ExactReference::check(std::span<const CellIndex> cells, CellIndex start,
                                CellIndex goal) const {
    PathCheck result;
    const auto fail = [&result](std::size_t cell, PathFault fault) {
        if (!result.failure) {
            result.failure = FailingMove{cell, fault};
        }
    };
    if (cells.empty()) {
        fail(0, PathFault::NoCells);
        return result;
    }
    if (cells.front() != start) {
        fail(0, PathFault::WrongStart);
    }
    if (isWall(cells.front())) {
        fail(0, PathFault::StartOnWall);
    }
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const int x = cellX(cells[i - 1]);
        const int y = cellY(cells[i - 1]);
        const int dx = cellX(cells[i]) - x;
        const int dy = cellY(cells[i]) - y;
        if (const auto fault = moveFault(x, y, dx, dy)) {
            fail(i, *fault);
        }
        ++(dx != 0 && dy != 0 ? result.length.diagonalMoves : result.length.straightMoves);
    }
    if (cells.back() != goal) {
        fail(cells.size() - 1, PathFault::WrongGoal);
    }
    return result;
}

} // namespace wayscout::compare

// Open entries are pushed on every improvement and stale ones skipped when popped; a cell's
// g is final when it is popped, the heuristic being consistent.
#include "benchmark_reference.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace wayscout::cli {
namespace {

constexpr int kMoves[8][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};

double octileDistance(CellIndex from, CellIndex to) {
    const int dx = std::abs(cellX(from) - cellX(to));
    const int dy = std::abs(cellY(from) - cellY(to));
    const int diagonal = std::min(dx, dy);
    return (std::max(dx, dy) - diagonal) + diagonal * std::numbers::sqrt2;
}

} // namespace

BenchmarkReference::BenchmarkReference(const World& world)
    : g_(kCellCount), counts_(kCellCount), reached_(kCellCount, 0) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        walls_[static_cast<std::size_t>(cell)] =
            world.cells[static_cast<std::size_t>(cell)].terrain == kWall ? 1 : 0;
    }
}

bool BenchmarkReference::passable(int x, int y) const {
    return x >= 0 && x < kGridSize && y >= 0 && y < kGridSize && !isWall(cellIndex(x, y));
}

bool BenchmarkReference::allows(int x, int y, int dx, int dy) const {
    if (!passable(x + dx, y + dy)) {
        return false;
    }
    return dx == 0 || dy == 0 || (passable(x + dx, y) && passable(x, y + dy));
}

std::optional<OctileLength> BenchmarkReference::shortest(CellIndex start, CellIndex goal) {
    if (isWall(start) || isWall(goal)) {
        return std::nullopt;
    }
    if (++mark_ == 0) { // the marks wrapped: forget them all
        std::fill(reached_.begin(), reached_.end(), 0);
        mark_ = 1;
    }
    open_.clear();
    reached_[start] = mark_;
    g_[start] = 0.0;
    counts_[start] = {};
    open_.push_back({octileDistance(start, goal), 0.0, start});
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), std::greater<>{});
        const OpenEntry entry = open_.back();
        open_.pop_back();
        const CellIndex cell = entry.cell;
        if (entry.g > g_[cell]) {
            continue; // a stale entry
        }
        if (cell == goal) {
            return counts_[cell];
        }
        const int x = cellX(cell);
        const int y = cellY(cell);
        for (const auto& move : kMoves) {
            if (!allows(x, y, move[0], move[1])) {
                continue;
            }
            const CellIndex next = cellIndex(x + move[0], y + move[1]);
            const bool diagonal = move[0] != 0 && move[1] != 0;
            const double g = g_[cell] + (diagonal ? std::numbers::sqrt2 : 1.0);
            if (reached_[next] == mark_ && g_[next] <= g) {
                continue;
            }
            reached_[next] = mark_;
            g_[next] = g;
            counts_[next] = counts_[cell];
            ++(diagonal ? counts_[next].diagonal : counts_[next].straight);
            open_.push_back({g + octileDistance(next, goal), g, next});
            std::push_heap(open_.begin(), open_.end(), std::greater<>{});
        }
    }
    return std::nullopt;
}

PathCheck BenchmarkReference::check(std::span<const CellIndex> cells, CellIndex start,
                                    CellIndex goal) const {
    PathCheck result;
    result.valid =
        !cells.empty() && cells.front() == start && cells.back() == goal && !isWall(start);
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const int x = cellX(cells[i - 1]);
        const int y = cellY(cells[i - 1]);
        const int dx = cellX(cells[i]) - x;
        const int dy = cellY(cells[i]) - y;
        const bool step = std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx != 0 || dy != 0);
        result.valid = result.valid && step && allows(x, y, dx, dy);
        ++(dx != 0 && dy != 0 ? result.length.diagonal : result.length.straight);
    }
    return result;
}

} // namespace wayscout::cli

// Pointy-topped hexagons in offset rows, odd rows shifted right by half a cell. The origin
// puts the first hexagon on (4, 4) and the lattice keeps (240, 250) inside a cell, the Hex
// Maze preset's start and goal.
#include "hex_maze.h"

#include <cmath>
#include <limits>
#include <vector>

#include "maze_carving.h"
#include "maze_graph.h"
#include "seeded_random.h"
#include "terrain_painting.h"

namespace wayscout {

namespace {

constexpr double kRadius = 6.0;       // centre to corner
constexpr double kHexWallWidth = 2.6; // cells of the grid
constexpr double kOriginX = 4.5;
constexpr double kOriginY = 4.5;
constexpr double kMazeEdge = 251.5; // hexagon centres up to here belong to the maze

class HexLattice {
public:
    HexLattice()
        : stepX_(std::sqrt(3.0) * kRadius), stepY_(1.5 * kRadius),
          columns_(static_cast<int>((kMazeEdge - kOriginX) / stepX_) + 1),
          rows_(static_cast<int>((kMazeEdge - kOriginY) / stepY_) + 1) {}

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool contains(int column, int row) const {
        return column >= 0 && row >= 0 && column < columns_ && row < rows_ &&
               centre(column, row).x <= kMazeEdge;
    }
    int node(int column, int row) const { return row * columns_ + column; }

    Point centre(int column, int row) const {
        return Point{kOriginX + column * stepX_ + ((row & 1) != 0 ? stepX_ / 2.0 : 0.0),
                     kOriginY + row * stepY_};
    }

    // The six neighbours, as (column, row) pairs.
    std::vector<std::pair<int, int>> neighbours(int column, int row) const {
        const int shift = (row & 1) != 0 ? 0 : -1;
        return {{column - 1, row},         {column + 1, row},
                {column + shift, row - 1}, {column + shift + 1, row - 1},
                {column + shift, row + 1}, {column + shift + 1, row + 1}};
    }

    // The lattice position nearest to p (inside the maze or not).
    std::pair<int, int> nearest(Point p) const {
        const int row0 = static_cast<int>(std::lround((p.y - kOriginY) / stepY_));
        std::pair<int, int> best{0, 0};
        double bestDistance = std::numeric_limits<double>::max();
        for (int row = row0 - 1; row <= row0 + 1; ++row) {
            const double shift = (row & 1) != 0 ? stepX_ / 2.0 : 0.0;
            const int column0 = static_cast<int>(std::lround((p.x - kOriginX - shift) / stepX_));
            for (int column = column0 - 1; column <= column0 + 1; ++column) {
                const double d = distance(p, centre(column, row));
                if (d < bestDistance) {
                    bestDistance = d;
                    best = {column, row};
                }
            }
        }
        return best;
    }

private:
    double stepX_;
    double stepY_;
    int columns_;
    int rows_;
};

// Every hexagon joined to its six neighbours, carved into a maze from the first.
MazeGraph carvedHexMaze(const HexLattice& lattice) {
    MazeGraph graph(lattice.columns() * lattice.rows());
    for (int row = 0; row < lattice.rows(); ++row) {
        for (int column = 0; column < lattice.columns(); ++column) {
            if (!lattice.contains(column, row)) {
                continue;
            }
            for (const auto& [c, r] : lattice.neighbours(column, row)) {
                // Each edge once: to the right neighbour and the two below.
                if (lattice.contains(c, r) && (r > row || (r == row && c > column))) {
                    graph.addEdge(lattice.node(column, row), lattice.node(c, r));
                }
            }
        }
    }
    SeededRandom random(0x4E8A6);
    carveDepthFirst(graph, lattice.node(0, 0), random);
    return graph;
}

// A point is wall outside the maze and where it lies within a wall's width of the boundary
// to a neighbour the maze does not open to.
bool isFree(const HexLattice& lattice, const MazeGraph& graph, Point p) {
    const auto [column, row] = lattice.nearest(p);
    if (!lattice.contains(column, row)) {
        return false;
    }
    const int here = lattice.node(column, row);
    const double own = distance(p, lattice.centre(column, row));
    for (const auto& [c, r] : lattice.neighbours(column, row)) {
        const bool open = lattice.contains(c, r) && graph.isPassage(here, lattice.node(c, r));
        if (!open && distance(p, lattice.centre(c, r)) - own < kHexWallWidth) {
            return false;
        }
    }
    return true;
}

} // namespace

void buildHexMaze(World& world) {
    const HexLattice lattice;
    const MazeGraph graph = carvedHexMaze(lattice);
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            world.cells[cellIndex(x, y)].terrain =
                isFree(lattice, graph, cellCentre(x, y)) ? 0 : kWall;
        }
    }
    world.finishMap();
}

} // namespace wayscout

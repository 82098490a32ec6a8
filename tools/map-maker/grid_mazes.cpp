// Layouts are chosen so that the developer presets' start and goal cells fall inside
// corridors: the square maze's (10, 2) and (244, 252) and the unicursal maze's (2, 30) and
// (240, 224).
#include "grid_mazes.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "maze_carving.h"
#include "terrain_painting.h"

namespace wayscout {

namespace {

// Used for the corridors of all the mazes here, so they differ in shape and not in ground cost.
constexpr std::uint8_t kFloor = 0;

// Each layout belongs to the grid size noted beside it, which its grid function sets separately:
// change one and the other must follow. The unicursal 36 x 36 is twice the 18 x 18 perfect maze it
// grows from.
const GridLayout kSquareLayout{3, 2, 3, 2};    // 50 x 51 cells
const GridLayout kPerfectLayout{4, 4, 3, 2};   // 50 x 50
const GridLayout kBraidLayout{3, 3, 4, 2};     // 42 x 42
const GridLayout kUnicursalLayout{2, 5, 5, 2}; // 36 x 36
const GridLayout kSegmentLayout{3, 3, 4, 2};   // 42 x 42

// A block of maze cells still to be divided: columns x to x + width - 1, rows y to y + height - 1.
struct Room {
    int x;
    int y;
    int width;
    int height;
};

} // namespace

// Works through a stack of rooms instead of calling itself. The two halves of a cut room meet only
// at its gap, so one way remains between any two cells. Passages carved in the maze beforehand are
// lost, because the first loop opens every edge.
void divideRecursively(SquareGridMaze& maze, SeededRandom& random) {
    MazeGraph& graph = maze.graph();
    for (int edge = 0; edge < graph.edgeCount(); ++edge) {
        graph.setOpen(edge, true);
    }
    std::vector<Room> rooms{Room{0, 0, maze.columns(), maze.rows()}};
    while (!rooms.empty()) {
        const Room room = rooms.back();
        rooms.pop_back();
        // A room one cell wide or high is already a plain corridor and stays open. Past this test
        // both sides are at least 2, so a cut has at least one place to go.
        if (room.width < 2 || room.height < 2) {
            continue;
        }
        // The wall crosses the longer side, which keeps rooms from becoming slivers. The coin is
        // tossed only for square rooms, so this test also affects how many random numbers are
        // drawn.
        const bool horizontal =
            room.height > room.width || (room.height == room.width && random.chance(0.5));
        if (horizontal) {
            const int cut = room.y + random.below(room.height - 1); // wall below this row
            const int gap = room.x + random.below(room.width);
            for (int column = room.x; column < room.x + room.width; ++column) {
                if (column != gap) {
                    graph.setOpen(maze.southEdge(column, cut), false);
                }
            }
            // The two rooms cover the old one exactly: with y 0, height 51 and cut 20, the upper
            // has rows 0 to 20 (height 21) and the lower starts at row 21 with height 30.
            rooms.push_back(Room{room.x, room.y, room.width, cut - room.y + 1});
            rooms.push_back(Room{room.x, cut + 1, room.width, room.y + room.height - cut - 1});
        } else {
            const int cut = room.x + random.below(room.width - 1); // wall right of this column
            const int gap = room.y + random.below(room.height);
            for (int row = room.y; row < room.y + room.height; ++row) {
                if (row != gap) {
                    graph.setOpen(maze.eastEdge(cut, row), false);
                }
            }
            rooms.push_back(Room{room.x, room.y, cut - room.x + 1, room.height});
            rooms.push_back(Room{cut + 1, room.y, room.x + room.width - cut - 1, room.height});
        }
    }
}

// Each quarter touches two sides of its cell and gets one opening for each, so the quarters form
// closed loops. There is a single loop only if the input is a perfect maze: a loop or a cut-off
// part in it would give several.
SquareGridMaze unicursalFromPerfect(const SquareGridMaze& perfect) {
    SquareGridMaze path(perfect.columns() * 2, perfect.rows() * 2);
    MazeGraph& graph = path.graph();
    for (int row = 0; row < perfect.rows(); ++row) {
        for (int column = 0; column < perfect.columns(); ++column) {
            const int left = column * 2;
            const int top = row * 2;
            // Along a wall the loop runs between the cell's two quarters on that side;
            // through a passage it crosses into the neighbour's quarters.
            if (row == 0 || !perfect.opensSouth(column, row - 1)) {
                graph.setOpen(path.eastEdge(left, top), true);
            }
            // Both lanes of a passage are opened from the upper cell; the cell below finds its
            // north side open and adds nothing. East and west share the work in the same way.
            if (perfect.opensSouth(column, row)) {
                graph.setOpen(path.southEdge(left, top + 1), true);
                graph.setOpen(path.southEdge(left + 1, top + 1), true);
            } else {
                graph.setOpen(path.eastEdge(left, top + 1), true);
            }
            if (column == 0 || !perfect.opensEast(column - 1, row)) {
                graph.setOpen(path.southEdge(left, top), true);
            }
            if (perfect.opensEast(column, row)) {
                graph.setOpen(path.eastEdge(left + 1, top), true);
                graph.setOpen(path.eastEdge(left + 1, top + 1), true);
            } else {
                graph.setOpen(path.southEdge(left + 1, top), true);
            }
        }
    }
    // This edge is open by now, because cell (0, 0) has the outer wall on its left. An 18 x 18
    // input gives 1296 quarters joined by 1296 openings, and closing one leaves a path of 1295.
    graph.setOpen(path.southEdge(0, 0), false);
    return path;
}

// The fixed seed repeats the same maze on every run. Both steps draw from one generator, so an
// added or reordered draw changes the map.
SquareGridMaze squareMazeGrid() {
    SeededRandom random(0x5157A2E);
    SquareGridMaze maze(50, 51);
    carveKruskal(maze.graph(), random);
    // A few loops, so there is more than one way and the searches can differ in the one
    // they find.
    openRandomWalls(maze.graph(), 40, random);
    return maze;
}

SquareGridMaze perfectMazeGrid() {
    SeededRandom random(0x9E7FEC7);
    SquareGridMaze maze(50, 50);
    carveDepthFirst(maze.graph(), maze.node(25, 25), random);
    return maze;
}

SquareGridMaze braidMazeGrid() {
    SeededRandom random(0xB7A1D);
    SquareGridMaze maze(42, 42);
    carveDepthFirst(maze.graph(), maze.node(21, 21), random);
    // Has to follow the carving, since it is the carved passages that leave dead ends.
    braidDeadEnds(maze.graph(), random);
    return maze;
}

SquareGridMaze unicursalMazeGrid() {
    SeededRandom random(0x0C0C5A1);
    SquareGridMaze perfect(18, 18);
    carveDepthFirst(perfect.graph(), perfect.node(0, 0), random);
    return unicursalFromPerfect(perfect);
}

SquareGridMaze segmentMazeGrid() {
    SeededRandom random(0x5E6E7);
    SquareGridMaze maze(42, 42);
    divideRecursively(maze, random);
    return maze;
}

void buildSquareMaze(World& world) {
    drawSquareGridMaze(world, squareMazeGrid(), kSquareLayout, kFloor);
    world.finishMap();
}

void buildPerfectMaze(World& world) {
    drawSquareGridMaze(world, perfectMazeGrid(), kPerfectLayout, kFloor);
    world.finishMap();
}

void buildBraidMaze(World& world) {
    drawSquareGridMaze(world, braidMazeGrid(), kBraidLayout, kFloor);
    world.finishMap();
}

void buildUnicursalMaze(World& world) {
    drawSquareGridMaze(world, unicursalMazeGrid(), kUnicursalLayout, kFloor);
    world.finishMap();
}

void buildSegmentMaze(World& world) {
    drawSquareGridMaze(world, segmentMazeGrid(), kSegmentLayout, kFloor);
    world.finishMap();
}

namespace {

// A square-cell maze turned by 45 degrees: cell coordinates (u, v) are the cell centre's
// offsets from the grid centre rotated, so its corridors run diagonally. Cells whose centre
// lies inside the grid form the maze; wall bands are measured across, in cells, so the
// diagonal walls are as thick as straight ones and stop diagonal steps.
class DiagonalMaze {
public:
    DiagonalMaze()
        : span_(static_cast<int>(std::ceil(kGridSize * kRoot2 / kCellSize)) + 2),
          half_(span_ / 2.0), nodeAt_(static_cast<std::size_t>(span_ * span_), -1),
          graph_(numberCells()) {
        joinNeighbours();
        SeededRandom random(0xD1A6);
        carveDepthFirst(graph_, nodeOf(span_ / 2, span_ / 2), random);
    }

    bool isFree(Point p) const {
        const double dx = p.x - 128.0;
        const double dy = p.y - 128.0;
        const double cu = (dx + dy) / kRoot2 / kCellSize + half_;
        const double cv = (dy - dx) / kRoot2 / kCellSize + half_;
        const int i = static_cast<int>(std::floor(cu));
        const int j = static_cast<int>(std::floor(cv));
        const int here = nodeOf(i, j);
        if (here < 0) {
            return false;
        }
        const double a = cu - i;
        const double b = cv - j;
        const bool west = a < kHalfWall;
        const bool east = a > 1.0 - kHalfWall;
        const bool north = b < kHalfWall;
        const bool south = b > 1.0 - kHalfWall;
        if ((west || east) && (north || south)) {
            return false; // a corner post
        }
        if (west || east) {
            return opens(here, west ? i - 1 : i + 1, j);
        }
        if (north || south) {
            return opens(here, i, north ? j - 1 : j + 1);
        }
        return true;
    }

private:
    static constexpr double kCellSize = 8.0;  // cells of the grid per maze cell, across
    static constexpr double kWallWidth = 2.6; // cells of the grid
    static constexpr double kMargin = 3.0;
    static constexpr double kHalfWall = kWallWidth / (2.0 * kCellSize);
    static constexpr double kRoot2 = std::numbers::sqrt2;

    // Numbers the cells whose centre lies inside the grid, row by row; returns their count.
    int numberCells() {
        int nodes = 0;
        for (int j = 0; j < span_; ++j) {
            for (int i = 0; i < span_; ++i) {
                const double u = (i - half_ + 0.5) * kCellSize;
                const double v = (j - half_ + 0.5) * kCellSize;
                const double x = 128.0 + (u - v) / kRoot2;
                const double y = 128.0 + (u + v) / kRoot2;
                if (x >= kMargin && y >= kMargin && x <= kGridSize - kMargin &&
                    y <= kGridSize - kMargin) {
                    nodeAt_[static_cast<std::size_t>(j * span_ + i)] = nodes++;
                }
            }
        }
        return nodes;
    }

    // Each cell to the next along u and along v.
    void joinNeighbours() {
        for (int j = 0; j < span_; ++j) {
            for (int i = 0; i < span_; ++i) {
                const int here = nodeOf(i, j);
                if (here < 0) {
                    continue;
                }
                if (nodeOf(i + 1, j) >= 0) {
                    graph_.addEdge(here, nodeOf(i + 1, j));
                }
                if (nodeOf(i, j + 1) >= 0) {
                    graph_.addEdge(here, nodeOf(i, j + 1));
                }
            }
        }
    }

    // The maze's node of cell (i, j), -1 outside the maze.
    int nodeOf(int i, int j) const {
        return i < 0 || j < 0 || i >= span_ || j >= span_
                   ? -1
                   : nodeAt_[static_cast<std::size_t>(j * span_ + i)];
    }

    bool opens(int here, int i, int j) const {
        const int there = nodeOf(i, j);
        return there >= 0 && graph_.isPassage(here, there);
    }

    int span_; // cells along u and along v, enough to cover the grid turned
    double half_;
    std::vector<int> nodeAt_;
    MazeGraph graph_;
};

} // namespace

void buildDiagonalMaze(World& world) {
    const DiagonalMaze maze;
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            world.cells[cellIndex(x, y)].terrain = maze.isFree(cellCentre(x, y)) ? kFloor : kWall;
        }
    }
    world.finishMap();
}

} // namespace wayscout

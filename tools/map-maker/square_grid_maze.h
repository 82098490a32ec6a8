// A maze of square cells on a columns x rows grid, its graph holding every wall between
// horizontal and vertical neighbours (closed at first), and its drawing: each cell a
// corridor-wide square of floor, each open wall a gap of floor between two cells, and
// everything else wall, so walls are whole cells thick and no diagonal step slips through a
// corner.
#pragma once

#include <cstdint>
#include <vector>

#include "maze_graph.h"
#include "world/world.h"

namespace wayscout {

// Cell (c, r) covers columns originX + c * (corridor + wall) .. + corridor - 1, and the same
// for rows.
struct GridLayout {
    int originX = 0;
    int originY = 0;
    int corridor = 3;
    int wall = 2;
};

class SquareGridMaze {
public:
    SquareGridMaze(int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int node(int column, int row) const { return row * columns_ + column; }

    MazeGraph& graph() { return graph_; }
    const MazeGraph& graph() const { return graph_; }

    // The wall to the right of / below a cell; -1 on the last column / row.
    int eastEdge(int column, int row) const { return eastEdges_[node(column, row)]; }
    int southEdge(int column, int row) const { return southEdges_[node(column, row)]; }
    bool opensEast(int column, int row) const;
    bool opensSouth(int column, int row) const;

private:
    int columns_;
    int rows_;
    MazeGraph graph_;
    std::vector<int> eastEdges_;
    std::vector<int> southEdges_;
};

// Fills the grid with wall and draws the maze over it in `floor`.
void drawSquareGridMaze(World& world, const SquareGridMaze& maze, const GridLayout& layout,
                        std::uint8_t floor);

} // namespace wayscout

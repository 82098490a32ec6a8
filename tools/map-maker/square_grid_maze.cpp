// The wall between two cells is `wall` cells of the grid thick and a gap in it is a
// corridor wide, so an open passage is as wide as the cells it joins.
#include "square_grid_maze.h"

#include "terrain_painting.h"

namespace wayscout {

SquareGridMaze::SquareGridMaze(int columns, int rows)
    : columns_(columns), rows_(rows), graph_(columns * rows),
      eastEdges_(static_cast<std::size_t>(columns * rows), -1),
      southEdges_(static_cast<std::size_t>(columns * rows), -1) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (column + 1 < columns) {
                eastEdges_[node(column, row)] =
                    graph_.addEdge(node(column, row), node(column + 1, row));
            }
            if (row + 1 < rows) {
                southEdges_[node(column, row)] =
                    graph_.addEdge(node(column, row), node(column, row + 1));
            }
        }
    }
}

bool SquareGridMaze::opensEast(int column, int row) const {
    const int edge = eastEdge(column, row);
    return edge >= 0 && graph_.isOpen(edge);
}

bool SquareGridMaze::opensSouth(int column, int row) const {
    const int edge = southEdge(column, row);
    return edge >= 0 && graph_.isOpen(edge);
}

void drawSquareGridMaze(World& world, const SquareGridMaze& maze, const GridLayout& layout,
                        std::uint8_t floor) {
    world.fillTerrain(kWall);
    const int pitch = layout.corridor + layout.wall;
    const auto fill = [&](int x0, int y0, int width, int height) {
        for (int y = y0; y < y0 + height; ++y) {
            for (int x = x0; x < x0 + width; ++x) {
                setTerrain(world, x, y, floor);
            }
        }
    };
    for (int row = 0; row < maze.rows(); ++row) {
        for (int column = 0; column < maze.columns(); ++column) {
            const int x = layout.originX + column * pitch;
            const int y = layout.originY + row * pitch;
            fill(x, y, layout.corridor, layout.corridor);
            if (maze.opensEast(column, row)) {
                fill(x + layout.corridor, y, layout.wall, layout.corridor);
            }
            if (maze.opensSouth(column, row)) {
                fill(x, y + layout.corridor, layout.corridor, layout.wall);
            }
        }
    }
}

} // namespace wayscout

// The mazes of square cells: "Square Maze", "Perfect Maze", "Braid Maze", "Unicursal Maze",
// "Segment Maze" and "Diagonal Maze". Each builder draws its maze into the World and ends in
// finishMap; the grids behind them are exposed so their structure can be checked.
#pragma once

#include "seeded_random.h"
#include "square_grid_maze.h"
#include "world/world.h"

namespace wayscout {

// Every wall open, then split by recursive division: each room is cut by one straight wall
// with a single gap, which leaves the long straight wall segments the segment maze shows and
// a perfect maze.
void divideRecursively(SquareGridMaze& maze, SeededRandom& random);

// A unicursal maze twice as many cells each way: every cell of the perfect maze becomes four,
// joined so that one loop follows the perfect maze's walls round the whole tree; the loop is
// cut beside the top-left corner, leaving a single path with both ends there.
SquareGridMaze unicursalFromPerfect(const SquareGridMaze& perfect);

SquareGridMaze squareMazeGrid();
SquareGridMaze perfectMazeGrid();
SquareGridMaze braidMazeGrid();
SquareGridMaze unicursalMazeGrid();
SquareGridMaze segmentMazeGrid();

void buildSquareMaze(World& world);
void buildPerfectMaze(World& world);
void buildBraidMaze(World& world);
void buildUnicursalMaze(World& world);
void buildSegmentMaze(World& world);
void buildDiagonalMaze(World& world);

} // namespace wayscout

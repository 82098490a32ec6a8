// Carving passages into a maze graph. Each algorithm leaves its own texture: the recursive
// backtracker makes long winding corridors with few branches, Kruskal's algorithm, joining
// random walls into one tree, many short dead ends. Braiding and extra openings turn a tree
// into a maze with loops. Nodes without edges are left alone, so a graph may hold cells that
// lie outside the maze's shape.
#pragma once

#include "maze_graph.h"
#include "seeded_random.h"

namespace wayscout {

// A spanning tree of the nodes reachable from `start`, by the recursive backtracker: walk to
// a random unvisited neighbour, and back up when there is none.
void carveDepthFirst(MazeGraph& graph, int start, SeededRandom& random);

// A spanning tree of every connected part of the graph.
void carveKruskal(MazeGraph& graph, SeededRandom& random);

// Opens one more wall at every dead end, preferring a wall to another dead end so one
// opening mends two, until no cell with a closed wall left is a dead end.
void braidDeadEnds(MazeGraph& graph, SeededRandom& random);

// Opens `count` closed walls chosen at random (fewer when fewer are closed).
void openRandomWalls(MazeGraph& graph, int count, SeededRandom& random);

} // namespace wayscout

// Carving passages into a maze graph. Each algorithm leaves its own texture: the growing tree
// with the newest cell always chosen is the recursive backtracker (long winding corridors),
// with a random cell chosen it is Prim-like (short branches); Kruskal's algorithm joins
// random walls into one tree (many short dead ends). Braiding and extra openings turn a tree
// into a maze with loops. Nodes without edges are left alone, so a graph may hold cells that
// lie outside the maze's shape.
#pragma once

#include "maze_graph.h"
#include "seeded_random.h"

namespace wayscout {

// A spanning tree of the nodes reachable from `start`. `newestShare` is the chance of
// extending from the newest cell rather than a random one of the growing frontier.
void carveGrowingTree(MazeGraph& graph, int start, SeededRandom& random, double newestShare);

// A spanning tree of every connected part of the graph.
void carveKruskal(MazeGraph& graph, SeededRandom& random);

// Opens one more wall at every dead end, preferring a wall to another dead end so one
// opening mends two, until no cell with a closed wall left is a dead end.
void braidDeadEnds(MazeGraph& graph, SeededRandom& random);

// Opens `count` closed walls chosen at random (fewer when fewer are closed).
void openRandomWalls(MazeGraph& graph, int count, SeededRandom& random);

} // namespace wayscout

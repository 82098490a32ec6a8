// Small drawing helpers the map families share: turning a continuous value into a terrain
// level, distances to strokes, bounds-checked writes and the labelling of areas.
#pragma once

#include <cstdint>
#include <vector>

#include "world/world.h"

namespace wayscout {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// Rounded and clamped to 0..15.
std::uint8_t terrainLevel(double value);

// The centre of cell (x, y): cells are unit squares, so a shape centred on a cell corner such
// as (128, 128) is symmetric about it.
Point cellCentre(int x, int y);

double distance(Point a, Point b);
double distanceToSegment(Point p, Point a, Point b);

// Writes only cells inside the grid.
void setTerrain(World& world, int x, int y, std::uint8_t value);

// Labels the 8-connected areas of the cells whose terrain `inArea` accepts, from 1 in
// row-major order of their first cell, 0 for the other cells. Returns the label of the
// largest area, 0 when there is none.
int labelAreas(const World& world, bool (*inArea)(std::uint8_t), std::vector<int>& labels);

} // namespace wayscout

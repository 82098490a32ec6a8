// Small drawing helpers the map families share: turning a continuous value into a terrain
// level, distances to strokes, bounds-checked writes and a wall frame.
#pragma once

#include <cstdint>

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

// A wall `thickness` cells thick along all four edges of the grid.
void paintFrame(World& world, int thickness);

} // namespace wayscout

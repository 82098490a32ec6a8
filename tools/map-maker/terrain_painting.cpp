#include "terrain_painting.h"

#include <algorithm>
#include <cmath>

namespace wayscout {

std::uint8_t terrainLevel(double value) {
    const double rounded = std::floor(value + 0.5);
    return static_cast<std::uint8_t>(std::clamp(rounded, 0.0, 15.0));
}

Point cellCentre(int x, int y) {
    return Point{x + 0.5, y + 0.5};
}

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = 0.0;
    if (lengthSquared > 0.0) {
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
    }
    return distance(p, Point{a.x + t * dx, a.y + t * dy});
}

void setTerrain(World& world, int x, int y, std::uint8_t value) {
    if (x >= 0 && y >= 0 && x < kGridSize && y < kGridSize) {
        world.cells[cellIndex(x, y)].terrain = value;
    }
}

void paintFrame(World& world, int thickness) {
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            if (std::min({x, y, kGridSize - 1 - x, kGridSize - 1 - y}) < thickness) {
                world.cells[cellIndex(x, y)].terrain = kWall;
            }
        }
    }
}

} // namespace wayscout

// Area labelling floods with an explicit stack, so a map-wide area needs no deep recursion.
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

namespace {

// Gives `label` to every cell of the area that holds `start`; returns the area's size.
int floodArea(const World& world, bool (*inArea)(std::uint8_t), int start, int label,
              std::vector<int>& labels) {
    int size = 0;
    std::vector<int> stack{start};
    labels[start] = label;
    while (!stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        ++size;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = (cell & 255) + dx;
                const int y = (cell >> 8) + dy;
                if (x < 0 || y < 0 || x >= kGridSize || y >= kGridSize) {
                    continue;
                }
                const int n = cellIndex(x, y);
                if (labels[n] == 0 && inArea(world.cells[n].terrain)) {
                    labels[n] = label;
                    stack.push_back(n);
                }
            }
        }
    }
    return size;
}

} // namespace

int labelAreas(const World& world, bool (*inArea)(std::uint8_t), std::vector<int>& labels) {
    labels.assign(kCellCount, 0);
    int next = 0;
    int largest = 0;
    int largestSize = 0;
    for (int start = 0; start < kCellCount; ++start) {
        if (labels[start] != 0 || !inArea(world.cells[start].terrain)) {
            continue;
        }
        ++next;
        const int size = floodArea(world, inArea, start, next, labels);
        if (size > largestSize) {
            largestSize = size;
            largest = next;
        }
    }
    return largest;
}

} // namespace wayscout

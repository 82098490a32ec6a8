// Continuous fields (noise, distance, phase) turned into terrain levels cell by cell, each map
// from its own seed.
#include "terrain_maps.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "seeded_random.h"
#include "terrain_painting.h"
#include "value_noise.h"

namespace wayscout {

namespace {

// Land, beach, shallows and deep water by height (0..1): land 0..4 rising inland, beach 5
// and 6, shallows 7..14 getting costlier as they deepen, deep water impassable.
std::uint8_t seaLevelTerrain(double height) {
    constexpr double kDeep = 0.44;
    constexpr double kShore = 0.52;
    constexpr double kBeach = 0.545;
    if (height < kDeep) {
        return kWall;
    }
    if (height < kShore) {
        return terrainLevel(14.0 - 7.0 * (height - kDeep) / (kShore - kDeep));
    }
    if (height < kBeach) {
        return height < (kShore + kBeach) / 2.0 ? 6 : 5;
    }
    return terrainLevel(4.0 * std::min(1.0, (height - kBeach) / 0.22));
}

bool isLand(std::uint8_t terrain) {
    return terrain < 7;
}

// Land and beach (terrain below 7) not 8-connected to the largest stretch of land becomes
// shallows, so one island remains.
void keepLargestLand(World& world) {
    std::vector<int> labels;
    const int largest = labelAreas(world, isLand, labels);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (labels[cell] != 0 && labels[cell] != largest) {
            world.cells[cell].terrain = 9;
        }
    }
}

} // namespace

void buildClutter(World& world) {
    SeededRandom random(0xC1077E7);
    const ValueNoise ground(0xC1077E8, 20.0);
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            world.cells[cellIndex(x, y)].terrain =
                terrainLevel(ground.fractal(x, y, 3) * 3.0 - 0.8);
        }
    }
    for (int i = 0; i < 380; ++i) {
        // Every cost from 3 up, walls as likely as any two costs together.
        const int level = random.below(14);
        const std::uint8_t terrain = level >= 12 ? kWall : static_cast<std::uint8_t>(3 + level);
        const Point centre{random.between(0.0, kGridSize), random.between(0.0, kGridSize)};
        const int shape = random.below(3);
        const double sizeA = random.between(2.0, 10.0);
        const double sizeB = random.between(1.5, 8.0);
        const double angle = random.below(4) * std::numbers::pi / 4.0;
        const Point end{centre.x + std::cos(angle) * sizeA * 2.5,
                        centre.y + std::sin(angle) * sizeA * 2.5};
        const int reach = static_cast<int>(sizeA * 3.0 + sizeB + 2.0);
        // The corners where the Clutter preset starts and ends stay clear.
        const auto nearCorner = [&](Point corner) {
            return distance(centre, corner) < reach + 6.0;
        };
        if (nearCorner(Point{10.5, 10.5}) || nearCorner(Point{246.5, 246.5})) {
            continue;
        }
        for (int y = static_cast<int>(centre.y) - reach; y <= static_cast<int>(centre.y) + reach;
             ++y) {
            for (int x = static_cast<int>(centre.x) - reach;
                 x <= static_cast<int>(centre.x) + reach; ++x) {
                const Point p = cellCentre(x, y);
                bool inside = false;
                switch (shape) {
                case 0: // block
                    inside = std::abs(p.x - centre.x) < sizeA && std::abs(p.y - centre.y) < sizeB;
                    break;
                case 1: // boulder
                    inside = distance(p, centre) < sizeA * 0.8;
                    break;
                default: // bar
                    inside = distanceToSegment(p, centre, end) < std::max(1.2, sizeB * 0.35);
                    break;
                }
                if (inside) {
                    setTerrain(world, x, y, terrain);
                }
            }
        }
    }
    world.finishMap();
}

// Ridges follow logarithmic spirals: the phase 3 a - k ln r repeats every 2 pi, and its
// distance from the nearest ridge, turned into cells, gives a wall three cells wide along
// the crest with slopes falling to free valleys halfway between ridges. The valleys meet in
// the eye, so every valley can be reached.
void buildSwirl(World& world) {
    constexpr double kArms = 3.0;
    constexpr double kTightness = 7.0;
    constexpr double kEye = 11.0;
    const double gradient = std::hypot(kArms, kTightness);
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const Point p = cellCentre(x, y);
            const double dx = p.x - 128.0;
            const double dy = p.y - 128.0;
            const double r = std::hypot(dx, dy);
            double level = 0.0;
            if (r >= kEye) {
                const double phase = kArms * std::atan2(dy, dx) - kTightness * std::log(r);
                const double offRidge =
                    std::abs(std::remainder(phase, 2.0 * std::numbers::pi)) * r / gradient;
                const double halfSpacing = std::numbers::pi * r / gradient;
                level =
                    offRidge < 1.5
                        ? 15.0
                        : 14.0 *
                              std::pow(std::max(0.0, 1.0 - (offRidge - 1.5) / (halfSpacing - 1.5)),
                                       1.4);
            }
            world.cells[cellIndex(x, y)].terrain = terrainLevel(level);
        }
    }
    world.finishMap();
}

void buildHill(World& world) {
    constexpr double kSpread = 56.0;
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const Point p = cellCentre(x, y);
            const double d = distance(p, Point{128.0, 128.0});
            const double height = std::exp(-d * d / (2.0 * kSpread * kSpread));
            // 15 only on the summit's last few cells.
            world.cells[cellIndex(x, y)].terrain = d < 3.0 ? kWall : terrainLevel(14.4 * height);
        }
    }
    world.finishMap();
}

// Nine islands on a jittered three by three grid, each a rounded rise roughened by noise;
// where two lie close their shallows meet as a costly reef, elsewhere deep water parts them.
void buildIslands(World& world) {
    SeededRandom random(0x151A4D5);
    const ValueNoise relief(0x151A4D6, 24.0);
    struct Rise {
        Point centre;
        double radius;
    };
    std::vector<Rise> rises;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            rises.push_back(Rise{Point{44.0 + column * 84.0 + random.between(-16.0, 16.0),
                                       44.0 + row * 84.0 + random.between(-16.0, 16.0)},
                                 random.between(52.0, 76.0)});
        }
    }
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const Point p = cellCentre(x, y);
            double rise = 0.0;
            for (const Rise& r : rises) {
                rise = std::max(rise, 1.0 - distance(p, r.centre) / r.radius);
            }
            const double height = 0.30 + 0.36 * rise + 0.34 * (relief.fractal(x, y, 5) - 0.5);
            world.cells[cellIndex(x, y)].terrain = seaLevelTerrain(height);
        }
    }
    world.finishMap();
}

void buildIsland(World& world) {
    const ValueNoise relief(0x151A4D, 40.0);
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const Point p = cellCentre(x, y);
            const double d = distance(p, Point{128.0, 128.0}) / 128.0;
            const double height = 0.55 * relief.fractal(x, y, 5) + 0.62 * (1.0 - d) + 0.02;
            world.cells[cellIndex(x, y)].terrain = seaLevelTerrain(height);
        }
    }
    keepLargestLand(world);
    world.finishMap();
}

} // namespace wayscout

// The round labyrinth is centred on (128, 128) with its entrance at the bottom and fifteen
// circuits, so the workbench's opening scene, from (128, 252) below it to (128, 138) in its
// centre, is the longest way round the map offers.
#include "labyrinth_maps.h"

#include <array>
#include <cmath>

#include "classical_labyrinth.h"
#include "roman_labyrinth.h"
#include "terrain_painting.h"

namespace wayscout {

namespace {

// Wall wherever `isFree` says no, for the cells within `reach` of the centre each way.
template <typename Design>
void drawLabyrinth(World& world, const Design& design, Point centre, double reach, bool flipX,
                   bool flipY) {
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const Point p = cellCentre(x, y);
            double dx = p.x - centre.x;
            double dy = p.y - centre.y;
            if (std::abs(dx) >= reach || std::abs(dy) >= reach) {
                continue;
            }
            dx = flipX ? -dx : dx;
            dy = flipY ? -dy : dy;
            if (!design.isFree(dx, dy)) {
                world.cells[cellIndex(x, y)].terrain = kWall;
            }
        }
    }
}

} // namespace

void buildLabyrinth(World& world) {
    CircuitRadii radii;
    radii.circuits = 15;
    radii.centreRadius = 16.0;
    radii.wall = 2.0;
    radii.corridor = (120.0 - 16.0 - 16 * 2.0) / 15.0; // outside radius 120
    world.fillTerrain(0);
    drawLabyrinth(world, RomanLabyrinth(RingShape::Round, radii), Point{128.0, 128.0}, 128.0, false,
                  false);
    world.finishMap();
}

void buildCretanLabyrinth(World& world) {
    CircuitRadii radii;
    radii.circuits = 7;
    radii.centreRadius = 24.0;
    radii.corridor = 8.0;
    radii.wall = 4.0;
    world.fillTerrain(0);
    drawLabyrinth(world, ClassicalLabyrinth(RingShape::Round, radii), Point{128.0, 128.0}, 128.0,
                  false, false);
    world.finishMap();
}

void buildManInTheMiddleLabyrinth(World& world) {
    CircuitRadii radii;
    radii.circuits = 11;
    radii.centreRadius = 44.0;
    radii.corridor = 5.0;
    radii.wall = 2.0;
    world.fillTerrain(0);
    const Point centre{128.0, 128.0};
    drawLabyrinth(world, RomanLabyrinth(RingShape::Square, radii), centre, 128.0, false, false);
    // The man: head, body, raised arms and striding legs, drawn in wall strokes.
    struct Stroke {
        Point from;
        Point to;
        double halfWidth;
    };
    const std::array<Stroke, 6> strokes{{
        {{128.0, 101.0}, {128.0, 101.0}, 8.0}, // head
        {{128.0, 109.0}, {128.0, 142.0}, 3.0}, // body
        {{128.0, 118.0}, {107.0, 102.0}, 2.0}, // arms
        {{128.0, 118.0}, {149.0, 102.0}, 2.0},
        {{128.0, 141.0}, {113.0, 164.0}, 2.5}, // legs
        {{128.0, 141.0}, {143.0, 164.0}, 2.5},
    }};
    for (int y = 84; y < 172; ++y) {
        for (int x = 84; x < 172; ++x) {
            for (const Stroke& stroke : strokes) {
                if (distanceToSegment(cellCentre(x, y), stroke.from, stroke.to) <
                    stroke.halfWidth) {
                    world.cells[cellIndex(x, y)].terrain = kWall;
                }
            }
        }
    }
    world.finishMap();
}

void buildReplicaLabyrinth(World& world) {
    CircuitRadii radii;
    radii.circuits = 7;
    radii.centreRadius = 12.0;
    radii.corridor = 4.0;
    radii.wall = 2.0;
    world.fillTerrain(0);
    const ClassicalLabyrinth tile(RingShape::Square, radii);
    // The upper replicas are mirrored top to bottom, so every entrance faces the map's edge;
    // the right ones left to right, so the four are mirror images round the centre.
    for (const bool lower : {false, true}) {
        for (const bool rightSide : {false, true}) {
            const Point centre{rightSide ? 190.0 : 66.0, lower ? 190.0 : 66.0};
            drawLabyrinth(world, tile, centre, 62.0, rightSide, !lower);
        }
    }
    world.finishMap();
}

} // namespace wayscout

// The classical seven-circuit labyrinth, the form on the Cretan coins: a single path that
// enters the third circuit, then walks circuits 2, 1, 4, 7, 6 and 5 and ends in the centre.
// Each circuit runs almost all the way round, over the top; every turn lies below the
// centre, on one side or the other of the entrance axis, where the turning corridors nest
// inside one another in two lanes on each side.
#pragma once

#include "labyrinth_shape.h"

namespace wayscout {

class ClassicalLabyrinth {
public:
    // The radii must give seven circuits, the innermost wider than the two turning lanes.
    ClassicalLabyrinth(RingShape shape, const CircuitRadii& radii);

    // Whether the point (dx, dy) from the centre is open ground (the outside included); the
    // entrance is at the bottom, dy > 0.
    bool isFree(double dx, double dy) const;

private:
    enum class Lane { None, Near, Far }; // the lane beside the axis, the one beyond it

    Lane laneAt(double offAxis) const;
    double laneStart(Lane lane) const;
    bool turnCovers(bool right, Lane lane, double r) const;

    RingShape shape_;
    CircuitRadii radii_;
};

} // namespace wayscout

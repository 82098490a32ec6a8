// A labyrinth of the Roman and medieval kind: one path through four quarters in turn. The
// path enters the outermost circuit of the lower left quarter, winds back and forth through
// every circuit of that quarter, crosses into the upper left quarter and winds out again,
// then in through the upper right and out through the lower right, and finally runs
// straight up the lower axis into the centre. Every circuit of every quarter is walked once,
// so the way to the centre is as long as the labyrinth allows.
//
// An odd number of circuits makes each quarter end beside the axis where the next begins.
#pragma once

#include "labyrinth_shape.h"

namespace wayscout {

class RomanLabyrinth {
public:
    RomanLabyrinth(RingShape shape, const CircuitRadii& radii);

    // Whether the point (dx, dy) from the centre is open ground (the outside included).
    bool isFree(double dx, double dy) const;

private:
    enum Axis { kLower = 0, kLeft = 1, kUpper = 2, kRight = 3 };

    // The perpendicular distance from (dx, dy) to an axis.
    static double offAxis(Axis axis, double dx, double dy);
    bool inGate(Axis axis, double dx, double dy) const;
    bool isFreeInQuarter(int quarter, double r, double dx, double dy) const;

    RingShape shape_;
    CircuitRadii radii_;
};

} // namespace wayscout

// Quarters in path order: 0 lower left (from the lower axis to the left axis), 1 upper left,
// 2 upper right, 3 lower right (from the right axis back to the lower axis). The lower axis
// carries the final run to the centre, a corridor with a wall on either side; the other
// three axes are single walls. A turn from circuit k to k + 1 inside a quarter is a gap in
// the wall between them, a corridor wide, right beside the axis the path has reached there.
#include "roman_labyrinth.h"

#include <cmath>

namespace wayscout {

RomanLabyrinth::RomanLabyrinth(RingShape shape, const CircuitRadii& radii)
    : shape_(shape), radii_(radii) {}

double RomanLabyrinth::offAxis(Axis axis, double dx, double dy) {
    return axis == kLower || axis == kUpper ? std::abs(dx) : std::abs(dy);
}

bool RomanLabyrinth::inGate(Axis axis, double dx, double dy) const {
    // Gates start where the axis walls end: past the run and its walls on the lower axis.
    const double first = axis == kLower ? radii_.corridor / 2.0 + radii_.wall : radii_.wall / 2.0;
    const double off = offAxis(axis, dx, dy);
    return off >= first && off < first + radii_.corridor;
}

bool RomanLabyrinth::isFreeInQuarter(int quarter, double r, double dx, double dy) const {
    if (radii_.circuitAt(r) != 0) {
        return true;
    }
    const auto firstAxis = static_cast<Axis>(quarter);
    const auto lastAxis = static_cast<Axis>((quarter + 1) % 4);
    if (r >= radii_.outer(1)) {
        // The outer wall: the entrance into the first quarter's outermost circuit.
        return quarter == 0 && inGate(kLower, dx, dy);
    }
    for (int k = 1; k < radii_.circuits; ++k) {
        if (r >= radii_.outer(k + 1) && r < radii_.inner(k)) {
            // Quarters 0 and 2 are walked inwards, 1 and 3 outwards; either way circuit k is
            // left at the quarter's last axis when k is odd.
            const bool inwards = quarter % 2 == 0;
            const bool atLast = inwards ? k % 2 == 1 : k % 2 == 0;
            return inGate(atLast ? lastAxis : firstAxis, dx, dy);
        }
    }
    return false; // the wall round the centre
}

bool RomanLabyrinth::isFree(double dx, double dy) const {
    const double r = ringRadius(shape_, dx, dy);
    if (r < radii_.centreRadius || r >= radii_.outside()) {
        return true;
    }
    const int circuit = radii_.circuitAt(r);
    const int innermost = radii_.circuits;
    const double halfRun = radii_.corridor / 2.0;
    if (dy > 0.0 && std::abs(dx) < halfRun + radii_.wall) {
        if (std::abs(dx) < halfRun) {
            return r < radii_.outer(1); // the run, from the outermost circuit to the centre
        }
        return dx > 0.0 && circuit == 1; // where the lower right quarter joins the run
    }
    const double halfWall = radii_.wall / 2.0;
    if (dx < 0.0 && std::abs(dy) < halfWall) {
        return circuit == innermost; // lower left to upper left
    }
    if (dy < 0.0 && std::abs(dx) < halfWall) {
        return circuit == 1; // upper left to upper right
    }
    if (dx > 0.0 && std::abs(dy) < halfWall) {
        return circuit == innermost; // upper right to lower right
    }
    const int quarter = dx < 0.0 ? (dy > 0.0 ? 0 : 1) : (dy < 0.0 ? 2 : 3);
    return isFreeInQuarter(quarter, r, dx, dy);
}

} // namespace wayscout

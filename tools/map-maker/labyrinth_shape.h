// What the labyrinths share: a ring shape, round or square, measured by a norm so that one
// design draws either way (Euclidean distance gives circular rings, the larger of |dx| and
// |dy| square ones), and the radii of the circuits. Circuits are numbered from the outside:
// circuit 1 is the outermost, circuit `circuits` the innermost, around a free centre.
#pragma once

namespace wayscout {

enum class RingShape { Round, Square };

struct CircuitRadii {
    int circuits = 7;
    double centreRadius = 16.0; // the free centre
    double corridor = 5.0;
    double wall = 2.0;

    // Circuit k covers inner(k) <= r < inner(k) + corridor.
    double inner(int circuit) const {
        return centreRadius + wall + (circuits - circuit) * (corridor + wall);
    }
    double outer(int circuit) const { return inner(circuit) + corridor; }
    // The outside of the outermost wall.
    double outside() const { return outer(1) + wall; }
    // The circuit whose corridor holds r, or 0.
    int circuitAt(double r) const;
};

double ringRadius(RingShape shape, double dx, double dy);

} // namespace wayscout

// Smooth random relief for the terrain maps: lattice values from a hash of the seed and the
// lattice point, blended with a smoothstep, summed over octaves. Hashing instead of a stored
// table keeps the noise unbounded and lets two maps share no state.
#pragma once

#include <cstdint>

namespace wayscout {

class ValueNoise {
public:
    // `cellSize` is the distance in cells between lattice points of the first octave.
    ValueNoise(std::uint64_t seed, double cellSize);

    // One octave, in [0, 1].
    double at(double x, double y) const;

    // `octaves` octaves, each twice as fine and half as strong; normalised to [0, 1].
    double fractal(double x, double y, int octaves) const;

private:
    double lattice(std::int64_t ix, std::int64_t iy, int octave) const;
    double octave(double x, double y, int octave) const;

    std::uint64_t seed_;
    double cellSize_;
};

} // namespace wayscout

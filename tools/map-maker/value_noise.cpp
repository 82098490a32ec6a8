// The lattice hash is a splitmix64 finaliser over the seed, the point and the octave, so
// neighbouring points and octaves are unrelated.
#include "value_noise.h"

#include <cmath>

namespace wayscout {

namespace {

std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double smoothstep(double t) {
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

ValueNoise::ValueNoise(std::uint64_t seed, double cellSize) : seed_(seed), cellSize_(cellSize) {}

double ValueNoise::lattice(std::int64_t ix, std::int64_t iy, int octave) const {
    const std::uint64_t h = mix(seed_ ^ mix(static_cast<std::uint64_t>(ix) * 0x9E3779B97F4A7C15ull ^
                                            static_cast<std::uint64_t>(iy) * 0xC2B2AE3D27D4EB4Full ^
                                            static_cast<std::uint64_t>(octave) << 56));
    return static_cast<double>(h >> 11) * 0x1.0p-53;
}

double ValueNoise::octave(double x, double y, int octave) const {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double tx = smoothstep(x - fx);
    const double ty = smoothstep(y - fy);
    const double top =
        lattice(ix, iy, octave) + (lattice(ix + 1, iy, octave) - lattice(ix, iy, octave)) * tx;
    const double bottom = lattice(ix, iy + 1, octave) +
                          (lattice(ix + 1, iy + 1, octave) - lattice(ix, iy + 1, octave)) * tx;
    return top + (bottom - top) * ty;
}

double ValueNoise::at(double x, double y) const {
    return octave(x / cellSize_, y / cellSize_, 0);
}

double ValueNoise::fractal(double x, double y, int octaves) const {
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    double scale = 1.0 / cellSize_;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * octave(x * scale, y * scale, i);
        total += weight;
        weight *= 0.5;
        scale *= 2.0;
    }
    return sum / total;
}

} // namespace wayscout

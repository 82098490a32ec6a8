// The sealed crater lies at (177, 138), the goal of the "Mars, no path" preset; the other
// presets' cells, (10, 10) to (236, 236) here and (10, 10) to (190, 190) on the 200 x 200
// map, are joined by open ground.
#include "mars_maps.h"

#include <algorithm>
#include <cmath>

#include "seeded_random.h"
#include "terrain_painting.h"
#include "value_noise.h"

namespace wayscout {

namespace {

// A sealed crater has a crest of unbroken wall; otherwise only parts of the crest can be wall.
struct Crater {
    Point centre;
    double radius = 0.0;
    bool sealed = false;
};

class MarsPainter {
public:
    // Neighbouring seeds keep the three noises and the crater draws apart, while one number still
    // fixes the whole map.
    MarsPainter(World& world, int extent, std::uint64_t seed)
        : world_(world), extent_(extent), relief_(seed, 46.0), grain_(seed + 1, 2.5),
          rock_(seed + 2, 1.0), random_(seed + 3) {}

    void paintPlains() {
        // Ground beyond the extent is never painted again, so a smaller map is framed by wall.
        // This also wipes earlier craters, so plains come first.
        world_.fillTerrain(kWall);
        for (int y = 0; y < extent_; ++y) {
            for (int x = 0; x < extent_; ++x) {
                // Stretches the middle of the noise, 0.3 to 0.7, over 0 to 1. A value of 0.5 gives
                // relief 0.5 and, with grain at 0.5, level 5.
                const double relief = (relief_.fractal(x, y, 5) - 0.3) / 0.4;
                world_.cells[cellIndex(x, y)].terrain =
                    terrainLevel(2.0 + 6.0 * relief + 2.0 * (grain_.at(x, y) - 0.5));
            }
        }
    }

    void paintRandomCraters(int count) {
        for (int i = 0; i < count; ++i) {
            Crater crater;
            // The cube favours small craters: a draw of 0.5 gives radius 7, so about half can
            // never have impassable rock, while 1 would give 35.
            crater.radius = 3.0 + 32.0 * std::pow(random_.unit(), 3.0);
            crater.centre = Point{random_.between(0.0, extent_), random_.between(0.0, extent_)};
            paintCrater(crater, i);
        }
    }

    // Later craters paint over earlier ones, so call order matters. The index picks the crater's
    // own stretch of noise; reusing one repeats the rim's shape.
    void paintCrater(const Crater& crater, int index) {
        const double crestWidth = std::max(2.4, 0.12 * crater.radius);
        const double reach = crater.radius + crestWidth + 0.6 * crater.radius;
        const int x0 = std::max(0, static_cast<int>(crater.centre.x - reach));
        const int x1 = std::min(extent_ - 1, static_cast<int>(crater.centre.x + reach));
        const int y0 = std::max(0, static_cast<int>(crater.centre.y - reach));
        const int y1 = std::min(extent_ - 1, static_cast<int>(crater.centre.y + reach));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const Point p = cellCentre(x, y);
                const double angle = std::atan2(p.y - crater.centre.y, p.x - crater.centre.x);
                // Noise sampled round a circle, so it joins up where the angle wraps.
                const auto aroundRim = [&](double scale, double offset) {
                    // Indexes lie 17 apart and the widest circle spans 6, so craters do not share
                    // samples. The offset likewise separates rim shape from broken rock.
                    return rock_.at(offset + scale * std::cos(angle),
                                    index * 17.0 + scale * std::sin(angle));
                };
                // An uneven rim: the radius wanders a little round the crater.
                const double d =
                    distance(p, crater.centre) / (1.0 + 0.14 * (aroundRim(1.6, 50.0) - 0.5));
                if (d >= reach) {
                    continue;
                }
                std::uint8_t& terrain = world_.cells[cellIndex(x, y)].terrain;
                const double floorEdge = 0.72 * crater.radius;
                if (d < floorEdge) {
                    // Only large craters get a central peak, falling from 12 at the centre to
                    // about 11 at its edge. The shifted grain keeps the floor from repeating the
                    // plains' pattern.
                    const bool peak = crater.radius > 22.0 && d < 0.12 * crater.radius;
                    terrain = peak ? terrainLevel(12.0 - 8.0 * d / crater.radius)
                                   : terrainLevel(1.0 + 2.0 * grain_.at(x + 311.0, y) +
                                                  0.5 * d / floorEdge);
                } else if (d < crater.radius) {
                    terrain =
                        terrainLevel(4.0 + 9.0 * (d - floorEdge) / (crater.radius - floorEdge));
                } else if (d < crater.radius + crestWidth) {
                    // Broken rock along part of the crest: impassable only where the rock
                    // noise is high, and never on small craters.
                    const double rock = aroundRim(3.0, 0.0);
                    // Sealing overrides both the size limit and the noise, so the wall runs the
                    // whole way round.
                    const bool impassable = crater.sealed || (crater.radius > 7.0 && rock > 0.62);
                    terrain = impassable ? kWall : 14;
                } else {
                    const double t =
                        (d - crater.radius - crestWidth) / (reach - crater.radius - crestWidth);
                    // Fades from 10 at the crest to the ground already there: halfway over level 4
                    // it gives 7. An older wall is blended too, 15 becoming 12.5 halfway, so a
                    // later crater can breach an earlier crest.
                    terrain = terrainLevel((1.0 - t) * 10.0 + t * terrain);
                }
            }
        }
    }

private:
    World& world_;
    int extent_;
    ValueNoise relief_;
    ValueNoise grain_;
    ValueNoise rock_;
    SeededRandom random_;
};

} // namespace

void buildMars(World& world) {
    MarsPainter painter(world, kGridSize, 0x3A75);
    painter.paintPlains();
    painter.paintRandomCraters(80);
    // Painted last so that no random crater can break its ring. Index 80 is the first one the
    // random craters, 0 to 79, leave unused.
    painter.paintCrater(Crater{Point{177.0, 138.0}, 15.0, true}, 80);
    world.finishMap();
}

void buildMars200x200(World& world) {
    // Plains and craters stop at column and row 199; the rest of the grid stays wall.
    MarsPainter painter(world, 200, 0x3A200);
    painter.paintPlains();
    painter.paintRandomCraters(50);
    world.finishMap();
}

} // namespace wayscout

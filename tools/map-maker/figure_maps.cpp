// Each figure is drawn cell by cell from its geometry (strokes, triangles, ovals), the later
// parts over the earlier, on ground noise of its own seed.
#include "figure_maps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "terrain_painting.h"
#include "value_noise.h"

namespace wayscout {

namespace {

constexpr double kPi = std::numbers::pi;

// Wall inside a shape (signed distance below 0), then a halo `haloWidth` wide falling from
// 14 to the ground's level.
double haloLevel(double signedDistance, double haloWidth, double ground) {
    if (signedDistance < 0.0) {
        return 15.0;
    }
    if (signedDistance < haloWidth) {
        const double t = signedDistance / haloWidth;
        return 14.0 * (1.0 - t) + ground * t;
    }
    return ground;
}

// Cheap ground: 0..2 in gentle patches.
double groundLevel(const ValueNoise& noise, int x, int y) {
    return std::max(0.0, noise.fractal(x, y, 3) * 4.0 - 1.2);
}

// A stroke along sampled points whose half-width varies along it; signed distance from its
// edge.
struct Stroke {
    std::vector<Point> points;
    std::vector<double> halfWidths;

    double signedDistance(Point p) const {
        double best = std::numeric_limits<double>::max();
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const double halfWidth = (halfWidths[i] + halfWidths[i + 1]) / 2.0;
            best = std::min(best, distanceToSegment(p, points[i], points[i + 1]) - halfWidth);
        }
        return best;
    }
};

Point cubic(Point a, Point b, Point c, Point d, double t) {
    const double u = 1.0 - t;
    return Point{u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
                 u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

bool insideTriangle(Point p, Point a, Point b, Point c) {
    const auto side = [](Point point, Point from, Point to) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const double s1 = side(p, a, b);
    const double s2 = side(p, b, c);
    const double s3 = side(p, c, a);
    return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
}

Point polar(Point centre, double radius, double angle) {
    return Point{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

// p in the frame of an axis through `middle` at `angle`: x along the axis, y across it.
Point inAxisFrame(Point p, Point middle, double angle) {
    return Point{(p.x - middle.x) * std::cos(angle) + (p.y - middle.y) * std::sin(angle),
                 -(p.x - middle.x) * std::sin(angle) + (p.y - middle.y) * std::cos(angle)};
}

// The compass rose's ring: a wall two and a half cells wide with a costly band either side,
// broken at the diagonals.
double overRoseRing(double level, double r, double angle) {
    const double offRing = std::abs(r - 104.0);
    const double diagonal = std::abs(std::remainder(angle - kPi / 4.0, kPi / 2.0)) * r;
    if (offRing < 6.0 && diagonal >= 6.0) {
        return offRing < 1.3 ? 15.0 : 12.0 - (offRing - 1.3);
    }
    return level;
}

// The compass rose's eight points, each a dark facet left of its axis and a light one right.
double overRosePoints(double level, Point p, Point centre) {
    for (int point = 0; point < 8; ++point) {
        const bool cardinal = point % 2 == 0;
        const double axis = -kPi / 2.0 + point * kPi / 4.0;
        const double tip = cardinal ? 96.0 : 60.0;
        const double shoulder = cardinal ? 20.0 : 16.0;
        const Point tipPoint = polar(centre, tip, axis);
        const Point left = polar(centre, shoulder, axis - kPi / 4.0);
        const Point right = polar(centre, shoulder, axis + kPi / 4.0);
        if (insideTriangle(p, centre, left, tipPoint)) {
            level = cardinal ? 13.0 : 10.0;
        } else if (insideTriangle(p, centre, tipPoint, right)) {
            level = cardinal ? 7.0 : 4.0;
        }
    }
    return level;
}

double compassRoseLevel(Point p, Point centre, double ground) {
    const double r = distance(p, centre);
    const double angle = std::atan2(p.y - centre.y, p.x - centre.x);
    double level = std::max(0.0, ground + 1.5 - r / 60.0);
    level = overRoseRing(level, r, angle);
    level = overRosePoints(level, p, centre);
    if (r < 9.0) {
        level = r < 4.0 ? 8.0 : 15.0; // the hub
    }
    return level;
}

// The N above the compass rose: two uprights and a diagonal, in wall.
void drawCompassNorth(World& world) {
    const std::array<std::array<Point, 2>, 3> letter{{{{{118.0, 22.0}, {118.0, 6.0}}},
                                                      {{{118.0, 6.0}, {138.0, 22.0}}},
                                                      {{{138.0, 22.0}, {138.0, 6.0}}}}};
    for (int y = 2; y < 28; ++y) {
        for (int x = 110; x < 146; ++x) {
            for (const auto& [from, to] : letter) {
                if (distanceToSegment(cellCentre(x, y), from, to) < 1.8) {
                    world.cells[cellIndex(x, y)].terrain = kWall;
                }
            }
        }
    }
}

// The snake of buildWigglingSnake: its spine sampled every half cell from tail to neck, and
// its head ahead of the neck along the spine's last heading.
class Snake {
public:
    Snake() {
        for (double x = kTailX; x <= kNeckX; x += 0.5) {
            spine_.push_back(Point{x, spineY(x)});
        }
        const Point neck = spine_.back();
        const double headingX = 1.0;
        const double headingY = (spineY(kNeckX) - spineY(kNeckX - 1.0));
        const double headingLength = std::hypot(headingX, headingY);
        forward_ = Point{headingX / headingLength, headingY / headingLength};
        sideways_ = Point{-forward_.y, forward_.x};
        head_ = Point{neck.x + forward_.x * 12.0, neck.y + forward_.y * 12.0};
    }

    // The level at p with the snake drawn over `level`.
    double over(double level, Point p) const {
        level = overHeadOrBody(level, p);
        for (const double side : {-1.0, 1.0}) {
            if (distance(p, along(head_, 6.0, side * 7.0)) < 2.6) {
                level = 0.0; // an eye
            }
        }
        const Point tongueRoot = along(head_, 17.0, 0.0);
        const Point fork = along(head_, 30.0, 0.0);
        if (distanceToSegment(p, tongueRoot, fork) < 1.2 ||
            distanceToSegment(p, fork, along(head_, 37.0, -5.0)) < 1.2 ||
            distanceToSegment(p, fork, along(head_, 37.0, 5.0)) < 1.2) {
            level = 15.0;
        }
        return level;
    }

private:
    static constexpr double kTailX = 22.0;
    static constexpr double kNeckX = 204.0;

    static double spineY(double x) {
        return 132.0 - 40.0 * std::sin(2.0 * kPi * (x - kTailX) / 136.0);
    }

    Point along(Point from, double ahead, double aside) const {
        return Point{from.x + forward_.x * ahead + sideways_.x * aside,
                     from.y + forward_.y * ahead + sideways_.y * aside};
    }

    // The head is an oval along the heading, outlined in wall; the body is outlined too and
    // filled with scales.
    double overHeadOrBody(double level, Point p) const {
        const double hx = (p.x - head_.x) * forward_.x + (p.y - head_.y) * forward_.y;
        const double hy = (p.x - head_.x) * sideways_.x + (p.y - head_.y) * sideways_.y;
        const double headSize = std::hypot(hx / 18.0, hy / 14.0);
        // The body: nearest spine sample, its half-width growing from tail to neck.
        double best = std::numeric_limits<double>::max();
        std::size_t nearest = 0;
        for (std::size_t i = 0; i < spine_.size(); ++i) {
            const double d = distance(p, spine_[i]);
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        const double s = static_cast<double>(nearest) / static_cast<double>(spine_.size() - 1);
        const double halfWidth = 2.5 + 10.5 * std::pow(s, 0.6);
        if (headSize < 1.0) {
            return headSize > 0.86 ? 15.0 : 11.0;
        }
        if (best < halfWidth) {
            const double scales =
                std::cos(2.0 * kPi * nearest / 14.0) * std::cos(2.0 * kPi * best / 7.0);
            return best > halfWidth - 2.0 ? 15.0 : 10.0 + 3.0 * scales;
        }
        return level;
    }

    std::vector<Point> spine_;
    Point forward_;
    Point sideways_;
    Point head_;
};

double flowerStemX(double y) {
    return 128.0 + 9.0 * std::sin((y - 120.0) / 40.0);
}

// The flower's stem and its two leaves.
double overStemAndLeaves(double level, Point p) {
    if (p.y > 110.0 && p.y < 252.0 && std::abs(p.x - flowerStemX(p.y)) < 3.0) {
        level = std::abs(p.x - flowerStemX(p.y)) < 1.0 ? 13.0 : 11.0;
    }
    struct Leaf {
        Point base;
        double angle;
    };
    const std::array<Leaf, 2> leaves{
        {{{flowerStemX(196.0), 196.0}, -2.5}, {{flowerStemX(222.0), 222.0}, -0.6}}};
    for (const Leaf& leaf : leaves) {
        const Point uv = inAxisFrame(p, polar(leaf.base, 26.0, leaf.angle), leaf.angle);
        const double size = std::hypot(uv.x / 26.0, uv.y / 9.0);
        if (size < 1.0) {
            level = std::abs(uv.y) < 1.0 ? 12.0 : 8.0 + 2.0 * size;
        }
    }
    return level;
}

// The flower's eight petals round `heart`, outlined, darker towards the heart.
double overPetals(double level, Point p, Point heart) {
    for (int petal = 0; petal < 8; ++petal) {
        const double axis = petal * kPi / 4.0 + kPi / 8.0;
        const Point uv = inAxisFrame(p, polar(heart, 42.0, axis), axis);
        const double size = std::hypot(uv.x / 34.0, uv.y / 17.0);
        if (size < 1.0) {
            level = size > 0.9 ? 15.0 : 5.0 + 5.0 * (1.0 - (uv.x + 34.0) / 68.0) + 2.0 * size;
        }
    }
    return level;
}

// The flower's seeded heart, outlined.
double overHeart(double level, Point p, Point heart) {
    const double r = distance(p, heart);
    if (r < 20.0) {
        const double angle = std::atan2(p.y - heart.y, p.x - heart.x);
        const double seeds = std::cos(angle * 13.0 + r * 0.9) * std::cos(r * 1.3);
        return r > 17.5 ? 15.0 : 12.0 + 2.0 * seeds;
    }
    return level;
}

} // namespace

// The lowercase chi: a straight stroke from upper right to lower left and a swash stroke,
// thick in its middle, curving from upper left down through it to lower right.
void buildChi(World& world) {
    const ValueNoise ground(0xC41, 18.0);
    Stroke swash;
    Stroke straight;
    constexpr int kSamples = 120;
    for (int i = 0; i <= kSamples; ++i) {
        const double t = static_cast<double>(i) / kSamples;
        swash.points.push_back(
            cubic({40.0, 52.0}, {120.0, 10.0}, {126.0, 246.0}, {214.0, 206.0}, t));
        swash.halfWidths.push_back(3.0 + 12.0 * std::sin(kPi * t));
        straight.points.push_back(Point{202.0 - 140.0 * t, 46.0 + 168.0 * t});
        straight.halfWidths.push_back(5.0 + 1.5 * t);
    }
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const Point p = cellCentre(x, y);
            const double d = std::min(swash.signedDistance(p), straight.signedDistance(p));
            world.cells[cellIndex(x, y)].terrain =
                terrainLevel(haloLevel(d, 16.0, groundLevel(ground, x, y)));
        }
    }
    world.finishMap();
}

// A compass rose: eight points, the four cardinal ones long, each split along its axis into
// a dark and a light facet; a ring round it broken at the diagonals; a hub in the middle and
// an N above the north point.
void buildAuthor(World& world) {
    const ValueNoise ground(0xA07, 22.0);
    const Point centre{128.0, 134.0};
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            world.cells[cellIndex(x, y)].terrain =
                terrainLevel(compassRoseLevel(cellCentre(x, y), centre, groundLevel(ground, x, y)));
        }
    }
    drawCompassNorth(world);
    world.finishMap();
}

void buildX(World& world) {
    const ValueNoise ground(0x58, 20.0);
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const Point p = cellCentre(x, y);
            const double d = std::min(distanceToSegment(p, {44.0, 44.0}, {212.0, 212.0}),
                                      distanceToSegment(p, {212.0, 44.0}, {44.0, 212.0})) -
                             10.0;
            world.cells[cellIndex(x, y)].terrain =
                terrainLevel(haloLevel(d, 22.0, groundLevel(ground, x, y)));
        }
    }
    world.finishMap();
}

// A snake winding from its tail on the left to its head on the right: a body that thickens
// towards the head, outlined in wall and filled with a pattern of scales, a head with two
// pale eyes and a forked tongue, all on grass.
void buildWigglingSnake(World& world) {
    const ValueNoise grass(0x5A4E, 9.0);
    const Snake snake;
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const double level =
                groundLevel(grass, x, y) + (grass.at(x * 3.0, y * 3.0) > 0.8 ? 1.0 : 0.0);
            world.cells[cellIndex(x, y)].terrain =
                terrainLevel(snake.over(level, cellCentre(x, y)));
        }
    }
    world.finishMap();
}

// A flower of eight petals round a seeded heart, on a curved stem with two leaves.
void buildFlower(World& world) {
    const ValueNoise ground(0xF10, 20.0);
    const Point heart{128.0, 98.0};
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const Point p = cellCentre(x, y);
            // Stem and leaves first, so the bloom lies over the stem's top.
            double level = overStemAndLeaves(groundLevel(ground, x, y), p);
            level = overPetals(level, p, heart);
            level = overHeart(level, p, heart);
            world.cells[cellIndex(x, y)].terrain = terrainLevel(level);
        }
    }
    world.finishMap();
}

} // namespace wayscout

/*
 * Supplies the 16-bit cost arithmetic for a heap A* whose loop, heap and grid live in search_.
 * This class hands over a seed node at the start of a search and, during step, a function that
 * builds each successor from its parent, the cell and the direction. Move costs must be loaded
 * before startSearch, since the seed's f depends on them. A node stores f and g but no h, so the
 * report and the panels recover h by subtraction.
 */
#include "search/a_star_heap_integer.h"

#include <cstdio>

#include "search/move_costs.h"
#include "search/number_rules.h"
#include "search/option_flags.h"
#include "search/value_range.h"

namespace wayscout {

namespace {

// Node records of 6 bytes, heap positions of 2, grid entries of 2.
constexpr int kNodeBytes = 65537 * 6;
// These sizes serve the report alone, which prints their sum: 393222 + 8192 + 131072 = 532486
// bytes.
constexpr int kHeapBytes = 4096 * 2;
constexpr int kGridBytes = 65536 * 2;

// The subtraction wraps like the addition that made f, so h comes back intact. With g 60000 and h
// 10000, f is stored as 4464, and 4464 - 60000 modulo 65536 is 10000 again.
std::uint16_t hOf(const IntNode& node) {
    return sub16(node.f, node.g);
}

} // namespace

// loadSettings has to precede startSearch, which multiplies by the diagonal move cost; the
// geometry is first needed by step.
AStarHeapInteger::AStarHeapInteger(World& world, AiAgent& route) : search_(world, route) {
    declareOptions();
    loadSettings();
    syncTerrain();
    startSearch(route);
    fillDirectionGeometry(directions_);
}

AStarHeapInteger::~AStarHeapInteger() = default;

void AStarHeapInteger::declareOptions() {
    declareOptionFlags(search_.world(), kAllOptionsApply);
}

// The search's own settings and the move costs kept here come from the same World and are
// refreshed together, so that both describe the same configuration.
void AStarHeapInteger::loadSettings() {
    search_.loadSettings();
    costByTerrain_ = search_.world().costByTerrain;
    loadIntegerMoveCosts(search_.world(), directions_);
}

void AStarHeapInteger::syncTerrain() {
    search_.syncTerrain();
}

void AStarHeapInteger::startSearch(AiAgent& route) {
    // The seed has g 0, so its f is the start's estimate times the diagonal cost: 20 times 3 gives
    // 60. The product wraps too, and 300 times 300 is stored as 24464.
    search_.startSearch(route, [this] {
        const std::uint16_t scaled =
            mul16(search_.heuristic().integerEstimate(search_.start()), directions_[4].cost);
        return IntNode{add16(scaled, 0), 0, 0};
    });
}

// Both sums wrap, and the heap orders nodes by the wrapped f. A g of 10 with an estimate of 130050
// gives f 64524, while a parent g of 65530 plus a cost of 10 gives g 4.
IntNode AStarHeapInteger::successorUniform(const IntNode& parent, CellIndex cell,
                                           int direction) const {
    const std::uint16_t g = add16(directions_[direction].cost, parent.g);
    return IntNode{add16(g, search_.heuristic().integerEstimate(cell)), g, cell};
}

// The terrain of the entered cell multiplies the move cost before the parent's g is added: terrain
// 3, cost 2 and parent g 10 give 16. The estimate is not scaled, unlike the seed's.
IntNode AStarHeapInteger::successorTerrain(const IntNode& parent, CellIndex cell,
                                           int direction) const {
    // Terrain 0 makes the move free.
    const std::uint16_t g =
        add16(mul16(search_.grid().terrain(cell), directions_[direction].cost), parent.g);
    return IntNode{add16(g, search_.heuristic().integerEstimate(cell)), g, cell};
}

void AStarHeapInteger::step() {
    // Chosen once per call, so all expansions of one step use the same cost rule.
    if (costByTerrain_ != 0) {
        search_.step(directions_, [this](const IntNode& parent, CellIndex cell, int d) {
            return successorTerrain(parent, cell, d);
        });
    } else {
        search_.step(directions_, [this](const IntNode& parent, CellIndex cell, int d) {
            return successorUniform(parent, cell, d);
        });
    }
}

void AStarHeapInteger::paint(PixelFrame* pixels, DeviceContext& dc) {
    // This has to come before pixels is dereferenced below.
    if (!search_.beginPaint(pixels, dc)) {
        return;
    }
    ValueRange<std::uint16_t> f = kIntegerReportRange;
    ValueRange<std::uint16_t> g = kIntegerReportRange;
    ValueRange<std::uint16_t> h = kIntegerReportRange;
    // The ranges must be complete before painting, because their maxima set the brightness scale
    // of the panels.
    search_.forEachNode([&](const IntNode& node) {
        f.include(node.f);
        g.include(node.g);
        h.include(hOf(node));
    });
    const IntNode& best = search_.node(search_.currentNode());
    const IntNode& closed = search_.node(search_.lastClosedNode());
    // Node 1 is the seed, the reference for the "start -> current" lines.
    const IntNode& first = search_.node(1);

    char report[2048];
    // The arguments must follow the format's order exactly. Used sizes are counts times record
    // size, so 100 nodes print as 600 B. The last line compares the last closed f with the seed's:
    // 40 against 60 prints ADMISSIBLE, 61 against 60 does not.
    std::snprintf(report, sizeof report,
                  "-- A* Heap, Integer (v3i) --\nf %d ... %d\ng %d ... %d\nh %d ... %d\n\n"
                  "struct size %d bytes\n(nodes %d B)\n(heap %d B)\n(world %d B)\n"
                  "[used node %d B]\n[used heap %d B]\n\nMAX NODES %d\n"
                  "Best Node\n%4d\nf %d\ng %d\nh %d\nClosed Node\n%4d\nf %d\ng %d\nh %d\n\n"
                  "path found? %s\nlength= %d\n\nstart -> current\n"
                  "f %d -> %d\ng %d -> %d\nh %d -> %d\n%s\n",
                  f.minimum, f.maximum, g.minimum, g.maximum, h.minimum, h.maximum,
                  kNodeBytes + kHeapBytes + kGridBytes, kNodeBytes, kHeapBytes, kGridBytes,
                  search_.nodeCount() * 6, search_.heapCount() * 2, 65536, search_.currentNode(),
                  best.f, best.g, hOf(best), search_.lastClosedNode(), closed.f, closed.g,
                  hOf(closed), search_.verdict(), search_.pathLength(), first.f, closed.f, first.g,
                  closed.g, hOf(first), hOf(closed),
                  closed.f <= first.f ? "ADMISSIBLE" : "not admissible");
    drawReport(*pixels, dc, report);

    // The first two functions colour closed nodes red and open ones blue by f; the other two mix
    // h, g and f into red, green and blue.
    search_.paintPanels(
        *pixels, dc, "f (red closed/blue open)",
        [&](const IntNode& node) { return rgbPixel(scaledComponent(node.f, f.maximum), 0, 0); },
        [&](const IntNode& node) { return rgbPixel(0, 0, scaledComponent(node.f, f.maximum)); },
        [&](const IntNode& node) {
            return rgbPixel(scaledComponent(hOf(node), h.maximum),
                            scaledComponent(node.g, g.maximum), scaledComponent(node.f, f.maximum));
        },
        [&](const IntNode& node) {
            return rgbPixel(scaledComponent(hOf(node), h.maximum, 239.0),
                            scaledComponent(node.g, g.maximum), scaledComponent(node.f, f.maximum));
        });
}

} // namespace wayscout

#include "search/heap/a_star_heap.h"

#include <cfloat>
#include <cstdio>

#include "search/common/move_costs.h"
#include "search/common/number_rules.h"
#include "search/common/option_flags.h"
#include "search/common/value_range.h"

namespace wayscout {

namespace {

constexpr int kBytesPerNode = 12;

float hOf(const HeapNode& node) {
    return roundToFloat(static_cast<double>(node.f) - static_cast<double>(node.g));
}

// value x (1 / maximum) x scale, truncated.
struct FloatShade {
    double reciprocal;
    std::uint32_t operator()(float value, double scale = 255.0) const {
        return reciprocalScaledComponent(value, reciprocal, scale);
    }
};

} // namespace

AStarHeap::AStarHeap(World& world, AiAgent& route) : NodeHeapSearch(world, route) {
    declareOptions();
    loadSettings();
    syncTerrain();
    startSearch(route);
    fillDirectionGeometry(directions_);
}

AStarHeap::~AStarHeap() = default;

void AStarHeap::declareOptions() {
    declareOptionFlags(world(), kAllOptionsApply);
}

void AStarHeap::loadSettings() {
    loadSharedSettings();
    costByTerrain_ = world().costByTerrain;
    loadFloatMoveCosts(world(), directions_);
}

void AStarHeap::startSearch(AiAgent& route) {
    startSearchWith(route, [this] {
        const double scaled = static_cast<double>(heuristic().floatEstimate(start())) *
                              static_cast<double>(directions_[4].cost);
        const std::uint16_t truncated = truncToU16(scaled);
        return HeapNode{roundToFloat(truncated + 0.0), 0.0f, 0};
    });
}

// A sum of two floats evaluated in double and rounded to float once is the float sum
// itself (double holds more than twice float's precision), so these add in float, which
// is evaluated in float only.
static_assert(FLT_EVAL_METHOD == 0);
template <class Estimate>
HeapNode AStarHeap::successorUniform(const HeapNode& parent, CellIndex cell, float moveCost,
                                     const Estimate& estimate) const {
    const float g = moveCost + parent.g;
    return HeapNode{g + estimate.floatEstimate(cell), g, cell};
}

template <class Estimate>
HeapNode AStarHeap::successorTerrain(const HeapNode& parent, CellIndex cell, float moveCost,
                                     const Estimate& estimate) const {
    // Terrain 0 makes the move free.
    const float g =
        roundToFloat(static_cast<double>(grid().terrain(cell)) * static_cast<double>(moveCost) +
                     static_cast<double>(parent.g));
    return HeapNode{g + estimate.floatEstimate(cell), g, cell};
}

void AStarHeap::step() {
    heuristic().withFixedMethod([this](const auto estimate) {
        if (costByTerrain_ != 0) {
            stepWith(directions_,
                     [this, estimate](const HeapNode& parent, CellIndex cell, float moveCost) {
                         return successorTerrain(parent, cell, moveCost, estimate);
                     });
        } else {
            stepWith(directions_,
                     [this, estimate](const HeapNode& parent, CellIndex cell, float moveCost) {
                         return successorUniform(parent, cell, moveCost, estimate);
                     });
        }
    });
}

void AStarHeap::paint(PixelFrame* pixels, DeviceContext& dc) {
    if (!beginPaint(pixels, dc)) {
        return;
    }
    const auto ranges = valueRanges(kFloatReportRange, hOf);
    drawReport(
        *pixels, dc,
        formatAStarReport("-- A* Heap (v3) --\nf %f ... %f\ng %f ... %f\nh %f ... %f\n\n"
                          "struct size %d bytes\n(nodes %d B)\n(heap %d B)\n(world %d B)\n"
                          "[used node %d B]\n[used heap %d B]\n\nMAX NODES %d\n"
                          "Best Node\n%4d\nf %f\ng %f\nh %f\nClosed Node\n%4d\nf %f\ng %f\nh %f\n\n"
                          "path found? %s\nlength= %d\n\nstart -> current\n"
                          "f %f -> %f\ng %f -> %f\nh %f -> %f\n%s\n",
                          kBytesPerNode, ranges, hOf)
            .c_str());

    const FloatShade byF{1.0 / ranges.f.maximum};
    const FloatShade byG{1.0 / ranges.g.maximum};
    const FloatShade byH{1.0 / ranges.h.maximum};
    paintPanels(
        *pixels, dc, "f (red closed/blue open)",
        [&](const HeapNode& node) { return rgbPixel(byF(node.f), 0, 0); },
        [&](const HeapNode& node) { return rgbPixel(0, 0, byF(node.f)); },
        [&](const HeapNode& node) { return rgbPixel(byH(hOf(node)), byG(node.g), byF(node.f)); },
        [&](const HeapNode& node) {
            return rgbPixel(byH(hOf(node), 239.0), byG(node.g), byF(node.f));
        });
}

} // namespace wayscout

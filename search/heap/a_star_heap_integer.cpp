#include "search/heap/a_star_heap_integer.h"

#include <cstdio>

#include "search/common/move_costs.h"
#include "search/common/number_rules.h"
#include "search/common/option_flags.h"
#include "search/common/value_range.h"

namespace wayscout {

namespace {

constexpr int kBytesPerNode = 6;

std::uint16_t hOf(const IntNode& node) {
    return sub16(node.f, node.g);
}

} // namespace

AStarHeapInteger::AStarHeapInteger(World& world, AiAgent& route) : NodeHeapSearch(world, route) {
    declareOptions();
    loadSettings();
    syncTerrain();
    startSearch(route);
    fillDirectionGeometry(directions_);
}

AStarHeapInteger::~AStarHeapInteger() = default;

void AStarHeapInteger::declareOptions() {
    declareOptionFlags(world(), kAllOptionsApply);
}

void AStarHeapInteger::loadSettings() {
    loadSharedSettings();
    costByTerrain_ = world().costByTerrain;
    loadIntegerMoveCosts(world(), directions_);
}

void AStarHeapInteger::startSearch(AiAgent& route) {
    startSearchWith(route, [this] {
        const std::uint16_t scaled =
            mul16(heuristic().integerEstimate(start()), directions_[4].cost);
        return IntNode{add16(scaled, 0), 0, 0};
    });
}

template <class Estimate>
IntNode AStarHeapInteger::successorUniform(const IntNode& parent, CellIndex cell,
                                           std::uint16_t moveCost, const Estimate& estimate) const {
    const std::uint16_t g = add16(moveCost, parent.g);
    return IntNode{add16(g, estimate.integerEstimate(cell)), g, cell};
}

template <class Estimate>
IntNode AStarHeapInteger::successorTerrain(const IntNode& parent, CellIndex cell,
                                           std::uint16_t moveCost, const Estimate& estimate) const {
    // Terrain 0 makes the move free.
    const std::uint16_t g = add16(mul16(grid().terrain(cell), moveCost), parent.g);
    return IntNode{add16(g, estimate.integerEstimate(cell)), g, cell};
}

void AStarHeapInteger::step() {
    heuristic().withFixedMethod([this](const auto estimate) {
        if (costByTerrain_ != 0) {
            stepWith(directions_, [this, estimate](const IntNode& parent, CellIndex cell,
                                                   std::uint16_t moveCost) {
                return successorTerrain(parent, cell, moveCost, estimate);
            });
        } else {
            stepWith(directions_, [this, estimate](const IntNode& parent, CellIndex cell,
                                                   std::uint16_t moveCost) {
                return successorUniform(parent, cell, moveCost, estimate);
            });
        }
    });
}

void AStarHeapInteger::paint(PixelFrame* pixels, DeviceContext& dc) {
    if (!beginPaint(pixels, dc)) {
        return;
    }
    const auto ranges = valueRanges(kIntegerReportRange, hOf);
    const std::uint16_t maxF = ranges.f.maximum;
    const std::uint16_t maxG = ranges.g.maximum;
    const std::uint16_t maxH = ranges.h.maximum;
    drawReport(
        *pixels, dc,
        formatAStarReport("-- A* Heap, Integer (v3i) --\nf %d ... %d\ng %d ... %d\nh %d ... %d\n\n"
                          "struct size %d bytes\n(nodes %d B)\n(heap %d B)\n(world %d B)\n"
                          "[used node %d B]\n[used heap %d B]\n\nMAX NODES %d\n"
                          "Best Node\n%4d\nf %d\ng %d\nh %d\nClosed Node\n%4d\nf %d\ng %d\nh %d\n\n"
                          "path found? %s\nlength= %d\n\nstart -> current\n"
                          "f %d -> %d\ng %d -> %d\nh %d -> %d\n%s\n",
                          kBytesPerNode, ranges, hOf)
            .c_str());

    paintPanels(
        *pixels, dc, "f (red closed/blue open)",
        [&](const IntNode& node) { return rgbPixel(scaledComponent(node.f, maxF), 0, 0); },
        [&](const IntNode& node) { return rgbPixel(0, 0, scaledComponent(node.f, maxF)); },
        [&](const IntNode& node) {
            return rgbPixel(scaledComponent(hOf(node), maxH), scaledComponent(node.g, maxG),
                            scaledComponent(node.f, maxF));
        },
        [&](const IntNode& node) {
            return rgbPixel(scaledComponent(hOf(node), maxH, 239.0), scaledComponent(node.g, maxG),
                            scaledComponent(node.f, maxF));
        });
}

} // namespace wayscout

#include "search/heap/best_first_search.h"

#include <cstdio>

#include "search/common/node_limits.h"
#include "search/common/number_rules.h"
#include "search/common/option_flags.h"
#include "search/common/value_range.h"

namespace wayscout {

namespace {

constexpr int kBytesPerNode = 8;
constexpr int kNodeRecordBytes = nodeReportBytes(kBytesPerNode);

constexpr OptionFlags kBestFirstOptions{0, 0, 1, 1};

} // namespace

BestFirstSearch::BestFirstSearch(World& world, AiAgent& route) : NodeHeapSearch(world, route) {
    declareOptions();
    loadSettings();
    syncTerrain();
    startSearch(route);
    fillDirectionGeometry(directions_);
}

BestFirstSearch::~BestFirstSearch() = default;

void BestFirstSearch::declareOptions() {
    declareOptionFlags(world(), kBestFirstOptions);
}

void BestFirstSearch::loadSettings() {
    loadSharedSettings();
}

void BestFirstSearch::startSearch(AiAgent& route) {
    startSearchWith(route, [this] { return BestNode{heuristic().floatEstimate(start()), 0}; });
}

void BestFirstSearch::step() {
    heuristic().withFixedMethod([this](const auto estimate) {
        stepWith(directions_, [estimate](const BestNode&, CellIndex cell, NoMoveCost) {
            return BestNode{estimate.floatEstimate(cell), cell};
        });
    });
}

void BestFirstSearch::paint(PixelFrame* pixels, DeviceContext& dc) {
    if (!beginPaint(pixels, dc)) {
        return;
    }
    ValueRange<float> h = kFloatReportRange;
    forEachNode([&](const BestNode& node) { h.include(node.h); });
    const BestNode& best = node(currentNode());
    const BestNode& closed = node(lastClosedNode());

    char report[1024];
    std::snprintf(report, sizeof report,
                  "-- Best-First --\nh %f ... %f\n\nstruct size %d bytes\n(nodes %d B)\n"
                  "(heap %d B)\n(world %d B)\n[used node %d B]\n[used heap %d B]\n\n"
                  "MAX NODES %d\nBest Node %4d\nh %f\nClosed Node %4d\nh %f\n\n"
                  "path found? %s\nlength= %d\n\nstart -> current\nh %f -> %f\n",
                  h.minimum, h.maximum, kNodeRecordBytes + kHeapReportBytes + kGridReportBytes,
                  kNodeRecordBytes, kHeapReportBytes, kGridReportBytes, nodeCount() * kBytesPerNode,
                  heapCount() * 2, kReportedMaxNodes, currentNode(), best.h, lastClosedNode(),
                  closed.h, verdict(), pathLength(), node(1).h, closed.h);
    drawReport(*pixels, dc, report);

    const double reciprocal = 1.0 / h.maximum;
    const auto shade = [reciprocal](const BestNode& node) {
        return reciprocalScaledComponent(node.h, reciprocal);
    };
    paintPanels(
        *pixels, dc, "h (red closed/blue open)",
        [&](const BestNode& node) { return rgbPixel(shade(node), 0, 0); },
        [&](const BestNode& node) { return rgbPixel(0, 0, shade(node)); },
        [&](const BestNode& node) { return rgbPixel(shade(node), 0, 0); },
        [&](const BestNode& node) { return rgbPixel(shade(node), 0, 0); });
}

} // namespace wayscout

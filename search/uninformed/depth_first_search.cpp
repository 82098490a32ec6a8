#include "search/uninformed/depth_first_search.h"

#include <cstdio>

#include "search/common/number_rules.h"

namespace wayscout {

namespace {

// The capacity the report names, one more than the ring holds.
constexpr int kStackSlots = 2048;

std::uint16_t pushedPosition(std::uint16_t top) {
    return ringPositionAfter(top, DepthFirstSearch::kLastStackPosition);
}

std::uint16_t poppedPosition(std::uint16_t top) {
    return ringPositionBefore(top, DepthFirstSearch::kLastStackPosition);
}

} // namespace

DepthFirstSearch::DepthFirstSearch(World& world, AiAgent& route) : UninformedSearch(world, route) {
    declareOptions();
    loadSettings();
    syncTerrain();
    startSearch(route);
    core_.grid.fillDirections();
}

DepthFirstSearch::~DepthFirstSearch() = default;

void DepthFirstSearch::declareOptions() {
    core_.declareOptions(false);
}

void DepthFirstSearch::startSearch(AiAgent& route) {
    core_.startSearch(route, [this] {
        stack_.fill(0);
        topPosition_ = 1;
        stack_[1] = core_.start;
    });
}

void DepthFirstSearch::iterate() {
    // Taken before its neighbours are pushed, so the last neighbour pushed goes next.
    const CellIndex cell = stack_[topPosition_];
    core_.grid.close(cell);
    if (cell == core_.goal) {
        // The goal stays on the stack; its neighbours are still pushed.
        core_.flagFound();
    } else {
        topPosition_ = poppedPosition(topPosition_);
        core_.closedCount = add16(core_.closedCount, 1);
        core_.openCount = sub16(core_.openCount, 1);
    }
    core_.reachNeighbours(cell, [this](CellIndex next, int) {
        topPosition_ = pushedPosition(topPosition_);
        stack_[topPosition_] = next;
        core_.openCount = add16(core_.openCount, 1);
    });
    if (core_.openCount == 0) {
        core_.flagNoPath();
    }
}

template <class Visit> void DepthFirstSearch::forEachStacked(Visit visit) const {
    for (int position = 1; position <= topPosition_; ++position) {
        visit(stack_[static_cast<std::size_t>(position)]);
    }
}

void DepthFirstSearch::paintState(PixelFrame& frame, DeviceContext& dc) const {
    drawCaption(frame, dc, kTopRight, "state (g=open b=closed r=impass)");
    PanelPainter panel(frame, kTopRight);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const auto index = static_cast<CellIndex>(cell);
        const std::uint8_t state = core_.grid.state(index);
        panel.set(index, rgbPixel(state == MarkedCell::kUnvisited ? 255 : 0,
                                  state == MarkedCell::kOpen ? 255 : 0,
                                  state == MarkedCell::kClosed ? 255 : 0));
    }
}

void DepthFirstSearch::paint(PixelFrame* pixels, DeviceContext& dc) {
    if (!core_.beginPaint(pixels, dc)) {
        return;
    }
    PixelFrame& frame = *pixels;
    char report[256];
    std::snprintf(report, sizeof report,
                  "-- Depth-First --\nMAX_OPEN_NODES %d\nlast node %d\n\npath found? "
                  "%s\nlength= %d\n",
                  kStackSlots, topPosition_, core_.verdict(), core_.pathLength());
    drawReport(frame, dc, report);
    const auto stacked = [this](auto visit) { forEachStacked(visit); };
    core_.paintShortestPath(frame, dc, true, stacked);
    core_.paintOpenNodes(frame, dc, stacked);
    core_.paintClosedNodes(frame, dc);
    paintState(frame, dc);
    core_.paintRoute(frame, dc);
}

} // namespace wayscout

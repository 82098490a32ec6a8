#include "search/uninformed/breadth_first_search.h"

#include <cstdio>

#include "search/common/number_rules.h"

namespace wayscout {

namespace {

// The capacity the report names, one more than the ring holds.
constexpr int kQueueSlots = 4096;

std::uint16_t nextRingPosition(std::uint16_t position) {
    return ringPositionAfter(position, BreadthFirstSearch::kLastQueuePosition);
}

} // namespace

BreadthFirstSearch::BreadthFirstSearch(World& world, AiAgent& route)
    : UninformedSearch(world, route) {
    declareOptions();
    loadSettings();
    syncTerrain();
    startSearch(route);
    core_.grid.fillDirections();
}

BreadthFirstSearch::~BreadthFirstSearch() = default;

void BreadthFirstSearch::declareOptions() {
    core_.declareOptions(false);
}

void BreadthFirstSearch::startSearch(AiAgent& route) {
    core_.startSearch(route, [this] {
        queue_.fill(0);
        firstPosition_ = 1;
        lastPosition_ = 1;
        // The start stays unvisited until it is expanded.
        queue_[1] = core_.start;
    });
}

void BreadthFirstSearch::iterate() {
    const CellIndex cell = queue_[firstPosition_];
    core_.reachNeighbours(cell, [this](CellIndex next, int) {
        lastPosition_ = nextRingPosition(lastPosition_);
        queue_[lastPosition_] = next;
        core_.openCount = add16(core_.openCount, 1);
    });
    core_.grid.close(cell);
    if (cell == core_.goal) {
        // The goal stays at the head of the queue.
        core_.flagFound();
        return;
    }
    firstPosition_ = nextRingPosition(firstPosition_);
    core_.closedCount = add16(core_.closedCount, 1);
    core_.openCount = sub16(core_.openCount, 1);
    if (core_.openCount == 0) {
        core_.flagNoPath();
    }
}

template <class Visit> void BreadthFirstSearch::forEachPending(Visit visit) const {
    // From the oldest to the newest entry, wrapping past the last ring position.
    if (firstPosition_ <= lastPosition_) {
        for (int position = firstPosition_; position <= lastPosition_; ++position) {
            visit(queue_[static_cast<std::size_t>(position)]);
        }
        return;
    }
    for (int position = firstPosition_; position <= kLastQueuePosition; ++position) {
        visit(queue_[static_cast<std::size_t>(position)]);
    }
    for (int position = 1; position <= lastPosition_; ++position) {
        visit(queue_[static_cast<std::size_t>(position)]);
    }
}

void BreadthFirstSearch::paint(PixelFrame* pixels, DeviceContext& dc) {
    if (!core_.beginPaint(pixels, dc)) {
        return;
    }
    PixelFrame& frame = *pixels;
    const int span = static_cast<int>(lastPosition_) - static_cast<int>(firstPosition_);
    char report[256];
    std::snprintf(report, sizeof report,
                  "-- Breadth-First --\nMAX_OPEN_NODES %d\nfirst node %d\nlast node %d\nspan "
                  "%d\n\npath found? %s\nlength= %d\n",
                  kQueueSlots, firstPosition_, lastPosition_, span, core_.verdict(),
                  core_.pathLength());
    drawReport(frame, dc, report);
    const auto pending = [this](auto visit) { forEachPending(visit); };
    core_.paintShortestPath(frame, dc, true, pending);
    core_.paintOpenNodes(frame, dc, pending);
    core_.paintClosedNodes(frame, dc);
    core_.paintRoute(frame, dc);
}

} // namespace wayscout

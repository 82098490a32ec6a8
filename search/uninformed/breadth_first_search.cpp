#include "search/uninformed/breadth_first_search.h"

#include "search/common/number_rules.h"

namespace wayscout {

namespace {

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

} // namespace wayscout

// Breadth-first search: cells are expanded in the order they were first reached, from a ring
// queue of 4095 positions, so the path found has the fewest moves for the number of
// directions, whatever the terrain. Each cell is queued once, marked when queued.
//
// The ring is not checked for overflow: with 4095 entries pending, the next one overwrites
// the oldest, which then stays open and is never expanded, while the open count goes on
// counting. The report keeps showing 4096 as the capacity.
#pragma once

#include <array>
#include <cstdint>

#include "platform/device_context.h"
#include "platform/pixel_frame.h"
#include "search/ai_agent.h"
#include "search/uninformed_search_core.h"
#include "world/world.h"

namespace wayscout {

class BreadthFirstSearch {
public:
    // Positions 1..4095 form the ring; 0 and 4096 never hold an entry.
    static constexpr int kQueuePositions = 4097;
    static constexpr int kLastRingPosition = 4095;

    BreadthFirstSearch(World& world, AiAgent& route);
    virtual ~BreadthFirstSearch();

    void declareOptions();
    void loadSettings();
    void syncTerrain();
    void startSearch(AiAgent& route);
    void step();
    bool isFound() const { return core_.found != 0; }
    bool isNoPath() const { return core_.noPath != 0; }
    void paint(PixelFrame* pixels, DeviceContext& dc);
    std::int64_t ticks() const { return core_.ticks; }

    std::int32_t iterationsDone() const { return core_.iterationsDone; }
    std::uint16_t firstPosition() const { return firstPosition_; }
    std::uint16_t lastPosition() const { return lastPosition_; }
    std::uint16_t openCount() const { return core_.openCount; }
    std::uint16_t closedCount() const { return core_.closedCount; }
    CellIndex queueAt(int position) const { return queue_[static_cast<std::size_t>(position)]; }
    std::uint8_t searchState(CellIndex cell) const { return core_.grid.state(cell); }
    std::uint8_t backDirection(CellIndex cell) const { return core_.grid.backDirection(cell); }
    std::uint8_t terrain(CellIndex cell) const { return core_.grid.terrain(cell); }

private:
    void iterate();
    template <class Visit> void forEachPending(Visit visit) const;

    UninformedSearchCore core_;
    std::uint16_t firstPosition_ = 0; // the oldest pending entry, taken next
    std::uint16_t lastPosition_ = 0;  // the newest pending entry
    std::array<CellIndex, kQueuePositions> queue_{};
};

} // namespace wayscout

// A* Heap, Integer: the 16-bit twin of A* Heap. The same search shape (node records, the
// heap of node indices ordered by f, arrival directions, no re-opening; node_heap_search.h),
// with every cost, g, h and f an unsigned 16-bit value that wraps modulo 65536 and costs
// truncated toward zero when loaded. Simple Pythagoras, the squared distance, reaches 130050
// and so wraps when it is added into f; the heuristic is the integer form of the shared
// distance estimate.
#pragma once

#include <cstdint>

#include "platform/device_context.h"
#include "platform/pixel_frame.h"
#include "search/ai_agent.h"
#include "search/direction_table.h"
#include "search/node_heap_search.h"
#include "world/world.h"

namespace wayscout {

struct IntNode {
    std::uint16_t f = 0;
    std::uint16_t g = 0;
    CellIndex cell = 0;
};

class AStarHeapInteger {
public:
    AStarHeapInteger(World& world, AiAgent& route);
    virtual ~AStarHeapInteger();

    void declareOptions();
    void loadSettings();
    void syncTerrain();
    void startSearch(AiAgent& route);
    void step();
    bool isFound() const { return search_.found() != 0; }
    bool isNoPath() const { return search_.noPath() != 0; }
    void paint(PixelFrame* pixels, DeviceContext& dc);
    std::int64_t ticks() const { return search_.ticks(); }

    std::int32_t iterationsDone() const { return search_.iterationsDone(); }
    std::uint16_t currentNode() const { return search_.currentNode(); }
    std::uint16_t nodeCount() const { return search_.nodeCount(); }
    std::uint16_t lastClosedNode() const { return search_.lastClosedNode(); }
    std::uint16_t heapCount() const { return search_.heapCount(); }
    std::uint16_t heapEntry(std::size_t position) const { return search_.heapEntry(position); }
    const IntNode& node(std::size_t index) const { return search_.node(index); }
    std::uint8_t searchFlags() const { return search_.searchFlags(); }
    std::uint16_t openCount() const { return search_.openCount(); }
    std::uint16_t closedCount() const { return search_.closedCount(); }
    const SearchGrid& grid() const { return search_.grid(); }
    std::uint16_t moveCost(int direction) const { return directions_[direction & 7].cost; }

private:
    IntNode successorUniform(const IntNode& parent, CellIndex cell, int direction) const;
    IntNode successorTerrain(const IntNode& parent, CellIndex cell, int direction) const;

    NodeHeapSearch<IntNode, &IntNode::f> search_;
    DirectionTable<std::uint16_t> directions_{};
    std::uint8_t costByTerrain_ = 0;
};

} // namespace wayscout

// Best-First: greedy search on the float distance estimate alone. It is A* Heap with the
// path cost taken out: a node carries only h, the heap expands the open node of least h, and
// no move cost is ever read, so terrain other than walls makes no difference and the path is
// usually not the shortest. The search shape is shared with the heap A* searches
// (node_heap_search.h).
#pragma once

#include <cstdint>

#include "platform/device_context.h"
#include "platform/pixel_frame.h"
#include "search/ai_agent.h"
#include "search/direction_table.h"
#include "search/node_heap_search.h"
#include "world/world.h"

namespace wayscout {

struct BestNode {
    float h = 0.0f;
    CellIndex cell = 0;
};

// The direction table's cost column, which this search does not have.
struct NoMoveCost {};

class BestFirstSearch {
public:
    BestFirstSearch(World& world, AiAgent& route);
    virtual ~BestFirstSearch();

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
    const BestNode& node(std::size_t index) const { return search_.node(index); }
    std::uint8_t searchFlags() const { return search_.searchFlags(); }
    std::uint16_t openCount() const { return search_.openCount(); }
    std::uint16_t closedCount() const { return search_.closedCount(); }
    const SearchGrid& grid() const { return search_.grid(); }

private:
    NodeHeapSearch<BestNode, &BestNode::h> search_;
    DirectionTable<NoMoveCost> directions_{};
};

} // namespace wayscout

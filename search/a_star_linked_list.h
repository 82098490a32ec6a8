// A* Linked List (v2): the float A* with an open list sorted by f, a circular doubly linked
// list through the node records whose head is always the best open node, and a linear
// chain of closed nodes in the order of closing. It always expands the head; equal f is
// served first in, first out. Impassable cells are marked in the grid, so one test per
// neighbour decides. With cost by terrain, g grows by the bare terrain value and the
// estimate is scaled by the move cost instead. Its views follow the node closed last.
//
// The lists and records are shared with A* Complete (SortedNodeLists), and so are the
// report and most panels (list_search_view).
#pragma once

#include <array>
#include <cstdint>

#include "platform/device_context.h"
#include "platform/pixel_frame.h"
#include "search/ai_agent.h"
#include "search/direction_table.h"
#include "search/sorted_node_lists.h"
#include "world/world.h"

namespace wayscout {

class AStarLinkedList {
public:
    enum VisitState : std::uint8_t { kUnvisited = 0, kImpassable = 1, kOpen = 2, kClosed = 3 };

    AStarLinkedList(World& world, AiAgent& route);
    virtual ~AStarLinkedList();

    void declareOptions();
    void loadSettings();
    void syncTerrain();
    void startSearch(AiAgent& route);
    void step();
    bool isFound() const { return found_ != 0; }
    bool isNoPath() const { return noPath_ != 0; }
    void paint(PixelFrame* pixels, DeviceContext& dc);
    std::int64_t ticks() const { return ticks_; }

    std::int32_t iterationsDone() const { return iterationsDone_; }
    std::uint16_t currentNode() const { return lists_.currentNode(); }
    std::uint16_t lastClosedNode() const { return lists_.lastClosedNode(); }
    std::uint16_t openCount() const { return lists_.openCount(); }
    std::uint16_t closedCount() const { return lists_.closedCount(); }
    std::uint16_t nodeCount() const { return lists_.nodeCount(); }
    const LinkRecord& link(std::uint16_t n) const { return lists_.link(n); }
    const NodeRecord& node(std::uint16_t n) const { return lists_.node(n); }
    std::uint8_t visitState(CellIndex cell) const { return grid_[cell].visitState; }
    std::uint8_t arrivalDirection(CellIndex cell) const { return grid_[cell].arrivalDirection; }

private:
    struct GridEntry {
        std::uint8_t terrain : 4 = 0;
        std::uint8_t visitState : 2 = kUnvisited;
        std::uint8_t arrivalDirection = 0;
    };

    void expandUniform();
    void expandTerrain();
    template <class NewNodeCosts> void expand(NewNodeCosts newNodeCosts);
    void closeNode(std::uint16_t m);
    void writeRoute();
    double heuristic(CellIndex cell) const;
    void resetMarks();

    World& world_;
    AiAgent* route_;
    std::int64_t ticks_ = 0;
    std::uint8_t found_ = 0;
    std::uint8_t noPath_ = 0;
    std::uint8_t costByTerrain_ = 0;
    std::int32_t iterationsDone_ = 0;
    std::int32_t iterationsPerStep_ = 0;
    std::uint16_t distanceMethod_ = 0;
    std::uint16_t directionCount_ = 0;
    CellIndex start_ = 0;
    CellIndex goal_ = 0;
    CellIndex seed_ = 0; // the start this search was seeded from; the route ends there
    std::int32_t goalY_ = 0;
    std::int32_t goalX_ = 0;
    DirectionTable<float> directions_{};
    std::array<GridEntry, kCellCount> grid_{};
    SortedNodeLists lists_{};
};

} // namespace wayscout

// The search the heap searches with node records have in common: A* Heap, its 16-bit integer
// twin and Best-First differ only in their node record and the values they give a node, so
// the seeding, the iteration loop, the route, the published counts and the parent walks live
// here once.
//
// A node record is written when its cell is first reached and its cell is marked open then;
// an open or closed cell is never reconsidered, so there is no re-opening and no
// decrease-key, and parents follow from the arrival directions of the grid.
//
// Records never wrap. syncTerrain drops the open and closed marks and Draw Mode runs it on
// every stroke while a search may be running, so a cell can be reached more than once and
// the 16-bit record count could pass 65535 and overwrite node 0 and live records; once it
// has reached 65535, a further neighbour is skipped and left unmarked. For the same reason
// the route and every parent walk end at the seed cell and are bounded.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "search/common/ai_agent.h"
#include "search/common/corner_rule.h"
#include "search/common/direction_table.h"
#include "search/common/distance_heuristic.h"
#include "search/common/node_heap.h"
#include "search/common/node_limits.h"
#include "search/common/number_rules.h"
#include "search/common/route_writer.h"
#include "search/common/search_events.h"
#include "search/common/search_run.h"
#include "search/common/zeroed_array.h"
#include "search/heap/search_grid.h"
#include "world/world.h"

namespace wayscout {

// Each search derives from this one and adds its declareOptions, loadSettings, startSearch
// and step; the terrain copy and the accessors of its state are the ones here.
template <class Node, auto Key> class NodeHeapSearch {
public:
    NodeHeapSearch(const NodeHeapSearch&) = delete;
    NodeHeapSearch& operator=(const NodeHeapSearch&) = delete;

    void syncTerrain() {
        run_.timed([this] { grid_.copyTerrain(run_.world); });
    }

    bool isFound() const { return run_.isFound(); }
    bool isNoPath() const { return run_.isNoPath(); }
    std::int64_t ticks() const { return run_.ticks; }

    std::int32_t iterationsDone() const { return run_.iterationsDone; }
    std::uint16_t currentNode() const { return currentNode_; }
    std::uint16_t nodeCount() const { return nodeCount_; }
    std::uint16_t lastClosedNode() const { return lastClosedNode_; }
    std::uint16_t heapCount() const { return heap_.count(); }
    std::uint16_t heapEntry(std::size_t position) const { return heap_.at(position); }
    const Node& node(std::size_t index) const { return nodes_[index]; }
    std::uint16_t openCount() const { return openCount_; }
    std::uint16_t closedCount() const { return closedCount_; }
    const SearchGrid& grid() const { return grid_; }
    std::uint8_t arrivalDirection(CellIndex cell) const { return grid_.arrivalDirection(cell); }
    // The run's start, goal, world and verdict.
    const SearchRun& run() const { return run_; }

    // Parent steps from the last expanded node's cell back to the seed, visiting each cell
    // before its step; cell 0 is also the cell of "no node".
    template <class Visit> int walkPath(Visit visit) const {
        return walkParentCells(
            nodes_[currentNode_].cell, run_.seed,
            [this](CellIndex cell) { return grid_.arrivalDirection(cell); }, visit);
    }
    int pathLength() const {
        return walkPath([](CellIndex) {});
    }

    template <class Visit> void forEachNode(Visit visit) const {
        for (std::size_t k = 1; k <= nodeCount_; ++k) {
            visit(nodes_[k]);
        }
    }
    template <class Visit> void forEachHeapNode(Visit visit) const {
        for (std::size_t position = 1; position <= heap_.count(); ++position) {
            visit(nodes_[heap_.at(position)]);
        }
    }

protected:
    NodeHeapSearch(World& world, AiAgent& route) : run_(world, route) {}
    ~NodeHeapSearch() = default;

    // The settings every one of these searches copies; costs are the search's own.
    void loadSharedSettings() {
        run_.loadSettings();
        heuristic_.load(run_.world.distanceMethod, run_.goal);
        directionCount_ = run_.world.directionCount;
    }

    // The timed start; seedNode() gives node 1's values, its cell is the start.
    template <class SeedNode, class Events>
    void startSearchWith(AiAgent& route, SeedNode seedNode, Events events) {
        run_.begin(
            route,
            [&] {
                grid_.resetMarkedVisits();
                currentNode_ = 1;
                openCount_ = 1;
                closedCount_ = 0;
                nodes_[1] = seedNode();
                nodes_[1].cell = run_.start;
                grid_.markSeed(run_.start);
                lastClosedNode_ = 0;
                nodeCount_ = 1;
                heap_.reset(1);
                events.seed(run_.start, nodeValues(nodes_[1]));
            },
            events);
    }

    // successorNode(parent, cell, moveCost) gives a newly reached cell's node values; moveCost
    // is the cost of the move's direction in the table.
    template <class Cost, class SuccessorNode, class Events>
    void stepWith(const DirectionTable<Cost>& directions, SuccessorNode successorNode,
                  Events events) {
        run_.step([this](CellIndex cell) { return grid_.terrain(cell); },
                  [&] {
                      // Straight moves pass no corner, so 4 directions never need the rule.
                      const bool rule = !run_.cornerCutting;
                      switch (triedDirections(directionCount_)) {
                      case 4:
                          runIterations<4, false>(directions, successorNode, events);
                          break;
                      case 8:
                          rule ? runIterations<8, true>(directions, successorNode, events)
                               : runIterations<8, false>(directions, successorNode, events);
                          break;
                      default:
                          rule ? runIterations<0, true>(directions, successorNode, events)
                               : runIterations<0, false>(directions, successorNode, events);
                          break;
                      }
                  },
                  [this](CellIndex cell) { return grid_.arrivalDirection(cell); },
                  [this] {
                      openCount_ = heap_.count();
                      closedCount_ = sub16(nodeCount_, heap_.count());
                  },
                  events);
    }

    World& world() { return run_.world; }
    const DistanceHeuristic& heuristic() const { return heuristic_; }
    CellIndex start() const { return run_.start; }

private:
    // A step's iterations, for a direction count (0: any other count) so the neighbour loop
    // is unrolled, and with the corner rule or without it, so a run that cuts corners pays
    // nothing for the rule. The counts and the heap's size live in locals meanwhile: the grid marks
    // are byte stores, which may alias any member, so the compiler would otherwise write and
    // read the members again around every one of them.
    template <int kDirections, bool kCornerRule, class Cost, class SuccessorNode, class Events>
    void runIterations(const DirectionTable<Cost>& directions, SuccessorNode& successorNode,
                       Events events) {
        const int tried = kDirections != 0 ? kDirections : triedDirections(directionCount_);
        // The moves' offsets are the shared table's (the search's copy holds the same), so
        // the unrolled test of the neighbours adds constants instead of loading them.
        std::array<Cost, kMoveCount> costs{};
        for (int d = 0; d < tried; ++d) {
            costs[static_cast<std::size_t>(d)] = directions[static_cast<std::size_t>(d)].cost;
        }
        // A copy, so its captures stay in registers like the costs: the caller's object could
        // be changed by any of the loop's byte stores, as far as the compiler can tell.
        const SuccessorNode successor = successorNode;
        const CellIndex goal = run_.goal;
        std::uint16_t nodeCount = nodeCount_;
        std::uint16_t expanded = currentNode_;
        typename NodeHeap<Node, Key, kNodeRecordCount>::Batch heap(heap_);
        run_.runBudget([&] {
            expanded = heap.top();
            const Node parent = nodes_[expanded];
            events.expand(parent.cell, nodeValues(parent));
            // The goal is closed and expanded like any other node.
            if (parent.cell == goal) {
                run_.flagFound();
            }
            grid_.markClosed(parent.cell);
            events.close(parent.cell, nodeValues(parent));
            heap.pop();
            // The new neighbours first, without a branch: whether a neighbour is new is as
            // unpredictable as the map, and a branch on each cost more than the loop over the
            // new ones. Neighbours are distinct cells, so opening one changes no other's state.
            unsigned fresh = freshMoves<kDirections, kCornerRule>(parent.cell, tried);
            for (; fresh != 0 && nodeCount != kMaxNodeCount; fresh &= fresh - 1) {
                const int d = std::countr_zero(fresh);
                const CellIndex cell =
                    stepCell(parent.cell, kDirectionOffsets[static_cast<std::size_t>(d)]);
                grid_.markOpen(cell, d);
                ++nodeCount;
                Node made = successor(parent, cell, costs[static_cast<std::size_t>(d)]);
                made.cell = cell;
                nodes_[nodeCount] = made;
                heap.push(nodeCount, made);
                events.generate(cell, parent.cell, d, nodeValues(made));
            }
            // A goal whose expansion empties the heap still counts as found.
            if (heap.count() == 0 && !run_.foundFlagged()) {
                run_.flagNoPath();
            }
        });
        nodeCount_ = nodeCount;
        currentNode_ = expanded;
        lastClosedNode_ = expanded;
    }

    // The moves to the unvisited neighbours of a cell, as a mask, those the corner rule closes
    // left out. The rule reads the straight neighbours' marks this loop loads anyway: a cell is
    // marked impassable exactly when its terrain is a wall.
    template <int kDirections, bool kCornerRule>
    unsigned freshMoves(CellIndex from, int tried) const {
        unsigned fresh = 0;
        unsigned passableSides = 0;
#pragma GCC unroll 8
        for (int d = 0; d < (kDirections != 0 ? kDirections : tried); ++d) {
            const CellIndex cell = stepCell(from, kDirectionOffsets[static_cast<std::size_t>(d)]);
            const std::uint8_t state = grid_.visitState(cell);
            fresh |= static_cast<unsigned>(state == SearchGrid::kUnvisited) << d;
            if (kCornerRule && d < kStraightMoveCount) {
                passableSides |= static_cast<unsigned>(state != SearchGrid::kImpassable) << d;
            }
        }
        if constexpr (kCornerRule) {
            fresh &= cornerRuleMoves(passableSides);
        }
        return fresh;
    }

    SearchRun run_;
    DistanceHeuristic heuristic_;
    std::uint16_t currentNode_ = 0;
    std::uint16_t nodeCount_ = 0;
    std::uint8_t directionCount_ = 0;
    ZeroedArray<Node, kNodeRecordCount> nodes_;
    NodeHeap<Node, Key, kNodeRecordCount> heap_{nodes_};
    SearchGrid grid_;
    std::uint16_t lastClosedNode_ = 0;
    std::uint16_t openCount_ = 0;
    std::uint16_t closedCount_ = 0;
};

} // namespace wayscout

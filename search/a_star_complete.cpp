/*
 * Finds a route with a float A* that puts a closed cell back on the open list when a lower f turns
 * up for it. Settings and terrain are copied out of the World, so both are loaded before
 * startSearch seeds the lists, and a later change to the World counts only after the matching
 * load. An iteration expands the current node of lists_ into its neighbours and then closes it,
 * which also decides whether the search has ended. The grid ties cells to the lists through a
 * mark, an arrival direction and a node number; the route is read back from the directions.
 */
#include "search/a_star_complete.h"

#include <cstdio>

#include "platform/perf_counter.h"
#include "search/distance_heuristic.h"
#include "search/float_a_star_report.h"
#include "search/iteration_budget.h"
#include "search/list_search_view.h"
#include "search/move_costs.h"
#include "search/number_rules.h"
#include "search/option_flags.h"
#include "search/panel_painter.h"
#include "search/route_writer.h"
#include "search/step_frame.h"

namespace wayscout {

namespace {

constexpr ListViewStyle kStyle{"-- A* Complete (v2c) --", 262144, 32, kMaxListWalk, kMaxListWalk,
                               Shading::Reciprocal};

} // namespace

// startSearch reads the start, goal and costs from loadSettings and the walls from syncTerrain, so
// both come first. The direction geometry may come last because only expand uses the offsets.
AStarComplete::AStarComplete(World& world, AiAgent& route) : world_(world), route_(&route) {
    declareOptions();
    loadSettings();
    syncTerrain();
    startSearch(route);
    fillDirectionGeometry(directions_);
}

AStarComplete::~AStarComplete() = default;

void AStarComplete::declareOptions() {
    declareOptionFlags(world_, kAllOptionsApply);
}

// Replaces start_ and goal_ at once, even during a search, while seed_ keeps the cell the running
// search began from.
void AStarComplete::loadSettings() {
    start_ = world_.start;
    goal_ = world_.goal;
    costByTerrain_ = world_.costByTerrain;
    distanceMethod_ = world_.distanceMethod;
    uniformCost_ = world_.uniformCost;
    diagonalCost_ = world_.diagonalCost;
    iterationsPerStep_ = world_.iterationsPerStep;
    medianTerrainCost_ = world_.medianTerrainCost;
    directionCount_ = world_.directionCount;
    // Folding the median into the step cost here saves a multiplication per neighbour. With a
    // diagonal cost of 1.5 and a median of 2 the diagonals get 3, so entering terrain 3 diagonally
    // costs 9. Entries 0 to 3 are the straight moves, 4 to 7 the diagonal ones.
    const float diagonalTerrainCost =
        roundToFloat(static_cast<double>(diagonalCost_) * static_cast<double>(medianTerrainCost_));
    for (int i = 0; i < 8; ++i) {
        directions_[static_cast<std::size_t>(i)].cost =
            i < 4 ? StepCosts{1.0f, medianTerrainCost_}
                  : StepCosts{diagonalCost_, diagonalTerrainCost};
    }
}

// The node index survives, so a closed node is still found after a terrain edit.
void AStarComplete::syncTerrain() {
    const std::int64_t before = queryPerformanceCounter();
    for (int cell = 0; cell < kCellCount; ++cell) {
        GridEntry& entry = grid_[static_cast<std::size_t>(cell)];
        // Only the low four bits are the terrain; a cell value of 18 is read as terrain 2.
        entry.terrain = world_.cells[static_cast<std::size_t>(cell)].terrain & 15;
        entry.visitState = entry.terrain == kWall ? kImpassable : kUnvisited;
    }
    ticks_ += queryPerformanceCounter() - before;
}

// Marks are rebuilt from the terrain held in the grid, not from the World, so an edited map needs
// syncTerrain first. Arrival directions of other cells are left over from before; a cell gets a
// new one when this search reaches it.
void AStarComplete::startSearch(AiAgent& route) {
    ticks_ = 0;
    const std::int64_t before = queryPerformanceCounter();
    route_ = &route;
    route_->routeLength = 0;
    for (GridEntry& entry : grid_) {
        entry.visitState = entry.terrain == kWall ? kImpassable : kUnvisited;
        entry.nodeIndex = 0;
    }
    iterationsDone_ = 0;
    reopenedCount_ = 0;
    found_ = 0;
    noPath_ = 0;
    // loadSettings may move start_ later, but the arrival directions lead back to this cell, so
    // writeRoute and the wall test in step need it separately.
    seed_ = start_;
    const double startScale = costByTerrain_ != 0 ? medianTerrainCost_ : 1.0;
    lists_.seed(start_, roundToFloat(heuristic(start_) * startScale));
    grid_[start_].arrivalDirection = kNoDirection;
    // The seed is node 1. closeNode compares this number with the node it closes, and without it
    // the start would not be marked closed.
    grid_[start_].nodeIndex = 1;
    ticks_ += queryPerformanceCounter() - before;
}

double AStarComplete::heuristic(CellIndex cell) const {
    return distanceEstimate(cell, cellX(goal_), cellY(goal_), distanceMethod_);
}

void AStarComplete::step() {
    auto hasEnded = [this] { return found_ != 0 || noPath_ != 0; };
    // The seed is tested as well as the start, since the two differ once the start has been moved
    // during a search.
    const bool impassable = grid_[start_].terrain == kWall || grid_[seed_].terrain == kWall ||
                            grid_[goal_].terrain == kWall;
    runStepFrame(
        StepFrameState{world_, ticks_, iterationsDone_, start_, goal_, impassable}, hasEnded,
        [this] { noPath_ = 1; },
        [&] {
            runIterationBudget(
                iterationsPerStep_, iterationsDone_,
                [this] { costByTerrain_ != 0 ? expandTerrain() : expandUniform(); }, hasEnded);
        },
        [this] { writeRoute(); }, [] {});
}

// The move cost ignores terrain: with a uniform cost of 2 and a diagonal length of 1.5, a straight
// step costs 2 and a diagonal one 3.
void AStarComplete::expandUniform() {
    expand([this](int i, const GridEntry&) {
        return roundToFloat(
            static_cast<double>(uniformCost_) *
            static_cast<double>(directions_[static_cast<std::size_t>(i)].cost.stepLength));
    });
}

// The terrain is that of the cell being entered, not the one being left, so terrain 0 is entered
// for nothing.
void AStarComplete::expandTerrain() {
    expand([this](int i, const GridEntry& entry) {
        return roundToFloat(
            entry.terrain *
            static_cast<double>(directions_[static_cast<std::size_t>(i)].cost.terrainCost));
    });
}

// Walls match neither branch and are passed over. So are neighbours already open: they keep their
// g and arrival direction even if this node offers a cheaper way. Node m's own cell is normally
// still marked open during the loop.
template <class MoveCost> void AStarComplete::expand(MoveCost moveCost) {
    const std::uint16_t m = lists_.currentNode();
    const CellIndex from = lists_.node(m).cell;
    const int tried = triedDirections(directionCount_);
    for (int i = 0; i < tried; ++i) {
        const CellIndex c = stepCell(from, directions_[static_cast<std::size_t>(i)].offset);
        GridEntry& entry = grid_[c];
        if (entry.visitState == kUnvisited) {
            // Past the last node number a neighbour is left unmarked rather than given a
            // record that is still in use.
            if (lists_.isFull()) {
                continue;
            }
            // Sums are formed in double and rounded to float once per value. A parent g of 4, a
            // move of 1.5 and an estimate of 6 give g 5.5 and f 11.5.
            const float g =
                roundToFloat(static_cast<double>(lists_.node(m).g) + moveCost(i, entry));
            entry.arrivalDirection = static_cast<std::uint8_t>(i);
            entry.visitState = kOpen;
            const float f = roundToFloat(heuristic(c) + static_cast<double>(g));
            // The number is kept so that the closed branch can find this record again when the
            // cell is reached by a better way.
            entry.nodeIndex = lists_.addChild(m, i, c, g, f, directionCount_);
        } else if (entry.visitState == kClosed) {
            const float g =
                roundToFloat(static_cast<double>(lists_.node(m).g) + moveCost(i, entry));
            const float f = roundToFloat(heuristic(c) + static_cast<double>(g));
            // Re-opening reuses the cell's existing record, so this branch works even when no node
            // numbers are left.
            const std::uint16_t e = entry.nodeIndex;
            // The test is strict. Against a stored f of 12, a new g of 5 plus an estimate of 6
            // gives 11 and re-opens the node, while another 12 leaves it closed, so ties cannot
            // send nodes back and forth.
            if (f < lists_.link(e).f) {
                entry.visitState = kOpen;
                entry.arrivalDirection = static_cast<std::uint8_t>(i);
                lists_.reopen(e, m, i, g, f);
                reopenedCount_ = add16(reopenedCount_, 1);
            }
        }
    }
    // Closing waits until the children are in the open list; otherwise expanding the lone seed
    // would look like an exhausted search.
    closeNode(m);
}

// A cell is marked closed only while the closing node is the one that holds it. After a
// terrain edit dropped the marks in mid-search, a cell can hold a newer open node than the
// one closing; marking it closed then would let a later expansion "re-open" a node that is
// still on the open list and tear both lists apart.
void AStarComplete::closeNode(std::uint16_t m) {
    const CloseOutcome outcome = lists_.close(m, goal_);
    GridEntry& entry = grid_[lists_.node(m).cell];
    // Say a cell held node 7, lost its mark in an edit and was reached again as node 20. Closing 7
    // finds 20 here and leaves the cell open for it.
    if (entry.nodeIndex == m) {
        entry.visitState = kClosed;
    }
    if (outcome == CloseOutcome::ReachedGoal) {
        found_ = 1;
    } else if (outcome == CloseOutcome::OpenEmpty) {
        noPath_ = 1;
    }
}

void AStarComplete::writeRoute() {
    // The walk is bounded by seed_ rather than start_, because that is where the arrival
    // directions end.
    writeSearchRoute(*route_, noPath_ != 0, seed_, goal_,
                     [this](CellIndex cell) { return grid_[cell].arrivalDirection; });
}

void AStarComplete::paint(PixelFrame* pixels, DeviceContext& dc) {
    if (pixels == nullptr || pixels->pixels() == nullptr) {
        return;
    }
    PixelFrame& frame = *pixels;
    paintPrologue(world_, frame, dc);
    // Gathered once, so the report and the panels below work from the same figures.
    const ListSearchFigures figures = gatherListFigures(lists_);
    drawReport(frame, dc,
               formatListReport(kStyle, lists_, figures, found_ != 0, noPath_ != 0).c_str());

    paintListShortestPath(
        frame, dc, kStyle, lists_, [this](CellIndex cell) { return grid_[cell].terrain; }, start_,
        goal_);
    paintListFPanel(frame, dc, kStyle, lists_, figures);
    paintListOpenPanel(frame, dc, lists_, figures);
    char caption[64];
    // The second number counts re-openings, not nodes: one node re-opened twice adds 2.
    std::snprintf(caption, sizeof caption, "closed %d (reopened %d) nodes", lists_.closedCount(),
                  reopenedCount_);
    paintListClosedPanel(frame, dc, kStyle, lists_, figures, caption);
    paintListStatePanel(frame, dc, [this](CellIndex cell) { return grid_[cell].visitState; });

    drawCaption(frame, dc, kBottomRight, "successors");
    PanelPainter successors(frame, kBottomRight);
    paintListSuccessors(successors, kStyle, lists_, directionCount_, SuccessorOverlay::WholePixel);
}

} // namespace wayscout

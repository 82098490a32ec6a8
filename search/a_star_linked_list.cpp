/*
 * Runs a float A* in which the first arrival at a cell settles its direction and cost. Settings
 * and terrain are copied from the World, then startSearch seeds lists_, and step expands the
 * current node and closes it until the goal is closed or the open list runs dry. The grid's marks
 * keep a cell from being entered twice, and its arrival directions later yield the route. The two
 * cost modes share one expansion loop and differ only in the function that returns g and f for a
 * new node.
 */
#include "search/a_star_linked_list.h"

#include <cstdio>
#include <utility>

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

constexpr ListViewStyle kStyle{
    "-- A* Linked List (v2) --", 131072, 36, 65536, 65536, Shading::Division};

// Green and blue of a cell by the direction it was reached with; the start's "none" (8)
// leaves the pixel as it is.
std::uint32_t arrivalColour(int direction) {
    // A diagonal shares the colour of the straight direction four below it: 6 & 3 is 2, green. The
    // value 8 would come out as 0, so the caller has to filter it out beforehand, as paint does.
    switch (direction & 3) {
    case 0:
        return rgbPixel(0, 0, 255);
    case 1:
        return rgbPixel(0, 127, 255);
    case 2:
        return rgbPixel(0, 255, 0);
    default:
        return rgbPixel(0, 255, 127);
    }
}

} // namespace

// startSearch uses the diagonal cost and goal coordinates from loadSettings and the walls from
// syncTerrain, so it follows both. The offsets are not needed until the first expansion.
AStarLinkedList::AStarLinkedList(World& world, AiAgent& route) : world_(world), route_(&route) {
    declareOptions();
    loadSettings();
    syncTerrain();
    startSearch(route);
    fillDirectionGeometry(directions_);
}

AStarLinkedList::~AStarLinkedList() = default;

void AStarLinkedList::declareOptions() {
    declareOptionFlags(world_, kAllOptionsApply);
}

void AStarLinkedList::loadSettings() {
    start_ = world_.start;
    goal_ = world_.goal;
    costByTerrain_ = world_.costByTerrain;
    distanceMethod_ = world_.distanceMethod;
    iterationsPerStep_ = world_.iterationsPerStep;
    directionCount_ = world_.directionCount;
    loadFloatMoveCosts(world_, directions_);
    // heuristic reads these cached coordinates instead of goal_, so they must be renewed wherever
    // goal_ changes.
    goalX_ = cellX(goal_);
    goalY_ = cellY(goal_);
}

// Dropping the open and closed marks lets a search that goes on after a terrain edit reach
// its cells again.
void AStarLinkedList::resetMarks() {
    // Only the marks go; the node lists and the arrival directions stay, so a running search can
    // continue from its open nodes.
    for (GridEntry& entry : grid_) {
        entry.visitState = entry.terrain == kWall ? kImpassable : kUnvisited;
    }
}

void AStarLinkedList::syncTerrain() {
    const std::int64_t before = queryPerformanceCounter();
    for (int cell = 0; cell < kCellCount; ++cell) {
        grid_[static_cast<std::size_t>(cell)].terrain =
            world_.cells[static_cast<std::size_t>(cell)].terrain & 15;
    }
    // Walls are derived from the terrain just copied, so this cannot run before the loop.
    resetMarks();
    ticks_ += queryPerformanceCounter() - before;
}

// Sets the clock to zero first, so time spent in an earlier syncTerrain is not part of the new
// search's ticks. Terrain is taken from the grid as last synchronised.
void AStarLinkedList::startSearch(AiAgent& route) {
    ticks_ = 0;
    const std::int64_t before = queryPerformanceCounter();
    route_ = &route;
    route_->routeLength = 0;
    resetMarks();
    iterationsDone_ = 0;
    found_ = 0;
    noPath_ = 0;
    // Kept apart from start_, which loadSettings can change while this search is still running.
    seed_ = start_;
    // The start's estimate is scaled by the diagonal move cost in both cost modes.
    lists_.seed(start_, roundToFloat(heuristic(start_) * static_cast<double>(directions_[4].cost)));
    // Marks where the route ends, and lets paint leave the start uncoloured.
    grid_[start_].arrivalDirection = kNoDirection;
    ticks_ += queryPerformanceCounter() - before;
}

double AStarLinkedList::heuristic(CellIndex cell) const {
    return distanceEstimate(cell, goalX_, goalY_, distanceMethod_);
}

void AStarLinkedList::step() {
    auto hasEnded = [this] { return found_ != 0 || noPath_ != 0; };
    // A wall on the seed counts too, since the seed may no longer be the current start.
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

void AStarLinkedList::expandUniform() {
    // A parent g of 4, a move cost of 1.5 and an estimate of 6 give g 5.5 and f 11.5.
    expand([this](int i, CellIndex cell, float parentG) {
        const float g =
            roundToFloat(static_cast<double>(parentG) +
                         static_cast<double>(directions_[static_cast<std::size_t>(i)].cost));
        return std::pair{g, roundToFloat(heuristic(cell) + static_cast<double>(g))};
    });
}

// The terrain value alone is the step's cost; the estimate carries the move cost instead.
void AStarLinkedList::expandTerrain() {
    // With terrain 3, a parent g of 4 and an estimate of 6, g is 7 whatever the direction, but f
    // is 13 for a move cost of 1 and 16 for 1.5. The direction of arrival therefore affects the
    // order of expansion without affecting g.
    expand([this](int i, CellIndex cell, float parentG) {
        const float g = roundToFloat(grid_[cell].terrain + static_cast<double>(parentG));
        const double moveCost = directions_[static_cast<std::size_t>(i)].cost;
        return std::pair{g, roundToFloat(heuristic(cell) * moveCost + static_cast<double>(g))};
    });
}

// Open and closed neighbours are both skipped, so a cheaper way found later changes neither their
// g nor their arrival direction. That is why no cell needs to remember its node number here.
template <class NewNodeCosts> void AStarLinkedList::expand(NewNodeCosts newNodeCosts) {
    const std::uint16_t m = lists_.currentNode();
    const CellIndex from = lists_.node(m).cell;
    const int tried = triedDirections(directionCount_);
    for (int i = 0; i < tried; ++i) {
        const CellIndex c = stepCell(from, directions_[static_cast<std::size_t>(i)].offset);
        GridEntry& entry = grid_[c];
        // Past the last node number a neighbour is left unmarked rather than given a record
        // that is still in use.
        if (entry.visitState != kUnvisited || lists_.isFull()) {
            continue;
        }
        entry.arrivalDirection = static_cast<std::uint8_t>(i);
        entry.visitState = kOpen;
        // The costs read the parent's g from the record, which stays in place because m is closed
        // only after the loop.
        const auto [g, f] = newNodeCosts(i, c, lists_.node(m).g);
        lists_.addChild(m, i, c, g, f, directionCount_);
    }
    // The children must be listed first, or closing the lone seed would report an empty open list.
    closeNode(m);
}

void AStarLinkedList::closeNode(std::uint16_t m) {
    const CloseOutcome outcome = lists_.close(m, goal_);
    // No check of which node holds the cell is needed: open and closed marks block a neighbour
    // alike, and nothing here moves a closed node back.
    grid_[lists_.node(m).cell].visitState = kClosed;
    if (outcome == CloseOutcome::ReachedGoal) {
        found_ = 1;
    } else if (outcome == CloseOutcome::OpenEmpty) {
        noPath_ = 1;
    }
}

void AStarLinkedList::writeRoute() {
    // The directions are followed between the goal and seed_, not start_, which may have moved
    // since.
    writeSearchRoute(*route_, noPath_ != 0, seed_, goal_,
                     [this](CellIndex cell) { return grid_[cell].arrivalDirection; });
}

void AStarLinkedList::paint(PixelFrame* pixels, DeviceContext& dc) {
    // Nothing is drawn without a pixel buffer; the search state is untouched either way.
    if (pixels == nullptr || pixels->pixels() == nullptr) {
        return;
    }
    PixelFrame& frame = *pixels;
    paintPrologue(world_, frame, dc);
    // One pass over the lists provides the figures for the report and for the panels that scale by
    // them.
    const ListSearchFigures figures = gatherListFigures(lists_);
    drawReport(frame, dc,
               formatListReport(kStyle, lists_, figures, found_ != 0, noPath_ != 0).c_str());

    paintListShortestPath(
        frame, dc, kStyle, lists_, [this](CellIndex cell) { return grid_[cell].terrain; }, start_,
        goal_);
    paintListFPanel(frame, dc, kStyle, lists_, figures);
    paintListOpenPanel(frame, dc, lists_, figures);
    char caption[64];
    std::snprintf(caption, sizeof caption, "closed nodes %d", lists_.closedCount());
    paintListClosedPanel(frame, dc, kStyle, lists_, figures, caption);
    paintListStatePanel(frame, dc, [this](CellIndex cell) { return grid_[cell].visitState; });

    drawCaption(frame, dc, kBottomRight, "successors and routes");
    PanelPainter routes(frame, kBottomRight);
    // The arrival colours go down before the successors. They leave red at 0, so the RedOnly
    // overlay can add its channel on top without hiding the direction.
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int direction = grid_[static_cast<std::size_t>(cell)].arrivalDirection;
        // Keeps kNoDirection away from arrivalColour, which would paint it like direction 0.
        if (direction < kNoDirection) {
            routes.set(static_cast<CellIndex>(cell), arrivalColour(direction));
        }
    }
    paintListSuccessors(routes, kStyle, lists_, directionCount_, SuccessorOverlay::RedOnly);
}

} // namespace wayscout

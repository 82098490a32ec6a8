#include "search/lists/a_star_linked_list.h"

#include <cstdio>
#include <utility>

#include "search/common/move_costs.h"
#include "search/common/node_limits.h"
#include "search/common/number_rules.h"
#include "search/common/option_flags.h"
#include "search/common/panel_painter.h"
#include "search/lists/float_a_star_report.h"
#include "search/lists/list_search_view.h"

namespace wayscout {

namespace {

constexpr ListViewStyle kStyle{
    "-- A* Linked List (v2) --", 131072, 36, kCellCount, kCellCount, Shading::Division};

// Green and blue of a cell by the direction it was reached with; the start's "none" (8)
// leaves the pixel as it is.
std::uint32_t arrivalColour(int direction) {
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

AStarLinkedList::AStarLinkedList(World& world, AiAgent& route) : core_(world, route) {
    declareOptions();
    loadSettings();
    syncTerrain();
    startSearch(route);
    fillDirectionGeometry(directions_);
}

AStarLinkedList::~AStarLinkedList() = default;

void AStarLinkedList::declareOptions() {
    declareOptionFlags(core_.world, kAllOptionsApply);
}

void AStarLinkedList::loadSettings() {
    core_.loadSettings();
    loadFloatMoveCosts(core_.world, directions_);
}

void AStarLinkedList::syncTerrain() {
    core_.timed([this] { copyListTerrain(core_.world, grid_); });
}

void AStarLinkedList::startSearch(AiAgent& route) {
    core_.begin(route, [this] {
        dropWrittenVisitMarks(grid_, markedCells_, [](ListGridEntry&) {});
        // The start's estimate is scaled by the diagonal move cost in both cost modes.
        lists_.seed(core_.start, roundToFloat(core_.heuristic(core_.start) *
                                              static_cast<double>(directions_[4].cost)));
        grid_[core_.start].arrivalDirection = kNoDirection;
    });
}

void AStarLinkedList::step() {
    core_.step([this](CellIndex cell) { return grid_[cell].terrain; },
               [this] {
                   core_.runBudget(
                       [this] { core_.costByTerrain != 0 ? expandTerrain() : expandUniform(); });
               },
               [this](CellIndex cell) { return grid_[cell].arrivalDirection; });
}

void AStarLinkedList::expandUniform() {
    expand([this](int i, CellIndex cell, float parentG) {
        const float g =
            roundToFloat(static_cast<double>(parentG) +
                         static_cast<double>(directions_[static_cast<std::size_t>(i)].cost));
        return std::pair{g, roundToFloat(core_.heuristic(cell) + static_cast<double>(g))};
    });
}

// The terrain value alone is the step's cost; the estimate carries the move cost instead.
void AStarLinkedList::expandTerrain() {
    expand([this](int i, CellIndex cell, float parentG) {
        const float g = roundToFloat(grid_[cell].terrain + static_cast<double>(parentG));
        const double moveCost = directions_[static_cast<std::size_t>(i)].cost;
        return std::pair{g,
                         roundToFloat(core_.heuristic(cell) * moveCost + static_cast<double>(g))};
    });
}

template <class NewNodeCosts> void AStarLinkedList::expand(NewNodeCosts newNodeCosts) {
    const std::uint16_t m = lists_.currentNode();
    const CellIndex from = lists_.node(m).cell;
    const int tried = triedDirections(core_.directionCount);
    for (int i = 0; i < tried; ++i) {
        const CellIndex c = stepCell(from, directions_[static_cast<std::size_t>(i)].offset);
        ListGridEntry& entry = grid_[c];
        // Past the last node number a neighbour is left unmarked rather than given a record
        // that is still in use.
        if (entry.visitState != kListUnvisited || lists_.isFull()) {
            continue;
        }
        entry.arrivalDirection = static_cast<std::uint8_t>(i);
        entry.visitState = kListOpen;
        markedCells_.mark(c);
        const auto [g, f] = newNodeCosts(i, c, lists_.node(m).g);
        lists_.addChild(m, i, c, g, f, core_.directionCount);
    }
    closeNode(m);
}

void AStarLinkedList::closeNode(std::uint16_t m) {
    const CloseOutcome outcome = lists_.close(m, core_.goal);
    grid_[lists_.node(m).cell].visitState = kListClosed;
    markedCells_.mark(lists_.node(m).cell); // the start is closed without being opened
    recordCloseOutcome(outcome, core_);
}

void AStarLinkedList::paint(PixelFrame* pixels, DeviceContext& dc) {
    if (!beginPaint(core_.world, pixels, dc)) {
        return;
    }
    PixelFrame& frame = *pixels;
    char caption[64];
    std::snprintf(caption, sizeof caption, "closed nodes %d", lists_.closedCount());
    paintListView(frame, dc, kStyle, lists_, core_, grid_, caption);

    drawCaption(frame, dc, kBottomRight, "successors and routes");
    PanelPainter routes(frame, kBottomRight);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int direction = grid_[static_cast<std::size_t>(cell)].arrivalDirection;
        if (direction < kNoDirection) {
            routes.set(static_cast<CellIndex>(cell), arrivalColour(direction));
        }
    }
    paintListSuccessors(routes, kStyle, lists_, core_.directionCount, SuccessorOverlay::RedOnly);
}

} // namespace wayscout

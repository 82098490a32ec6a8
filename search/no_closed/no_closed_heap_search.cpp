// The search loop, heap, route write and views of the integer heap A* without closed state.
// Every f and g is unsigned 16-bit and wraps; comparisons of f are unsigned 16-bit. The heap
// keeps its tie rules (a tie goes to the right child when sifting down, and a tie stops
// either sift), because they decide which of equally good cells is expanded first and so
// which route is found.
#include "search/no_closed/no_closed_heap_search.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "search/common/move_costs.h"
#include "search/common/number_rules.h"
#include "search/common/panel_painter.h"

namespace wayscout {
namespace {

constexpr std::uint8_t kTerrainMask = 15;
constexpr std::uint8_t kReachedBit = 16;
constexpr int kArrivalShift = 5;

constexpr int kHeapEntryBytes = 6;
static_assert(sizeof(NoClosedHeapSearch::HeapEntry) == kHeapEntryBytes);
constexpr int kHeapBytes = NoClosedHeapSearch::kHeapSlots * kHeapEntryBytes;

std::uint8_t arrivalOf(std::uint8_t state) {
    return static_cast<std::uint8_t>(state >> kArrivalShift);
}

} // namespace

NoClosedHeapSearch::NoClosedHeapSearch(World& world, AiAgent& route,
                                       const NoClosedHeapVariant& variant)
    : run_(world, route), variant_(variant) {
    declareOptions();
    loadSettings();
    syncTerrain();
    startSearch(route);
    fillDirectionGeometry(directions_);
}

NoClosedHeapSearch::~NoClosedHeapSearch() = default;

std::uint8_t NoClosedHeapSearch::arrivalDirection(CellIndex cell) const {
    return arrivalOf(cellState_[cell]);
}

void NoClosedHeapSearch::declareOptions() {
    declareOptionFlags(run_.world, variant_.options);
}

void NoClosedHeapSearch::loadSettings() {
    run_.loadSettings();
    goalX_ = run_.goal & 255;
    goalY_ = run_.goal >> 8;
    costByTerrain_ = run_.world.costByTerrain;
    directionCount_ = run_.world.directionCount;
    loadIntegerMoveCosts(run_.world, directions_,
                         !variant_.diagonalCostsNeedEightDirections || directionCount_ == 8);
}

void NoClosedHeapSearch::syncTerrain() {
    run_.timed([this] {
        for (int cell = 0; cell < kCellCount; ++cell) {
            std::uint8_t& state = cellState_[static_cast<std::size_t>(cell)];
            state = static_cast<std::uint8_t>(
                (state & ~kTerrainMask) |
                (run_.world.cells[static_cast<std::size_t>(cell)].terrain & kTerrainMask));
        }
    });
}

void NoClosedHeapSearch::startSearch(AiAgent& route) {
    run_.begin(route, [this] {
        for (std::uint8_t& state : cellState_) {
            state &= kTerrainMask;
        }
        currentCell_ = 0;
        // The start entry alone carries a scaled h; it is alone in the heap, so nothing
        // compares it with the unscaled entries that follow until it is gone.
        heap_.reset(
            HeapEntry{mul16(distanceToGoal(run_.start), directions_[4].cost), 0, run_.start});
    });
}

void NoClosedHeapSearch::step() {
    run_.step([this](CellIndex cell) { return cellState_[cell] & kTerrainMask; },
              [this] { runIterations(); },
              [this](CellIndex cell) { return arrivalOf(cellState_[cell]); });
}

void NoClosedHeapSearch::runIterations() {
    std::int64_t budget = run_.iterationsPerStep;
    for (;;) {
        const HeapEntry top = heap_.top();
        heap_.pop();
        currentCell_ = top.cell;
        if (currentCell_ == run_.goal) {
            // The goal is taken, not expanded, and its iteration is not counted.
            run_.flagFound();
            break;
        }
        expand(top.g);
        if (heap_.count() == 0) {
            run_.flagNoPath();
        }
        --budget;
        if (budget <= 0 || run_.ended()) {
            break;
        }
    }
    run_.iterationsDone =
        static_cast<std::int32_t>(run_.iterationsDone + (run_.iterationsPerStep - budget));
}

void NoClosedHeapSearch::expand(std::uint16_t g0) {
    const int tried = triedDirections(directionCount_);
    for (int j = 0; j < tried; ++j) {
        const Direction<std::uint16_t>& move = directions_[static_cast<std::size_t>(j)];
        const CellIndex neighbour = stepCell(currentCell_, move.offset);
        const std::uint8_t state = cellState_[neighbour];
        const std::uint8_t terrain = state & kTerrainMask;
        if (terrain == kWall || (state & kReachedBit) != 0) {
            continue;
        }
        // Marked before the push, so a cell a full heap loses is never pushed again.
        cellState_[neighbour] =
            static_cast<std::uint8_t>(state | (j << kArrivalShift) | kReachedBit);
        const std::uint16_t g =
            costByTerrain_ != 0 ? add16(g0, mul16(terrain, move.cost)) : add16(g0, move.cost);
        heap_.push(HeapEntry{add16(g, distanceToGoal(neighbour)), g, neighbour},
                   variant_.fullHeapRule);
    }
}

std::uint16_t NoClosedHeapSearch::distanceToGoal(CellIndex cell) const {
    return static_cast<std::uint16_t>(std::abs(cellY(cell) - goalY_) +
                                      std::abs(cellX(cell) - goalX_));
}

template <class Visit> int NoClosedHeapSearch::walkToSeed(CellIndex from, Visit visit) const {
    return walkParentCells(
        from, run_.seed, [this](CellIndex cell) { return arrivalOf(cellState_[cell]); }, visit);
}

NoClosedHeapSearch::HeapStatistics NoClosedHeapSearch::heapStatistics() const {
    HeapStatistics stats;
    for (std::size_t slot = 1; slot <= heap_.count(); ++slot) {
        const HeapEntry& entry = heap_.at(slot);
        stats.f.include(entry.f);
        stats.g.include(entry.g);
        stats.h.include(sub16(entry.f, entry.g));
    }
    return stats;
}

void NoClosedHeapSearch::paint(PixelFrame* pixels, DeviceContext& dc) {
    if (!beginPaint(run_.world, pixels, dc)) {
        return;
    }
    PixelFrame& frame = *pixels;

    const HeapStatistics stats = heapStatistics();
    const HeapEntry& top = heap_.at(1);
    const int length = walkToSeed(top.cell, [](CellIndex) {});
    char report[512];
    std::snprintf(report, sizeof report,
                  "%s\nf %d ... %d\ng %d ... %d\nh %d ... %d\n\n"
                  "struct size %d bytes\n(heap %d B)\n(world %d B)\n[used heap %d B]\n%s %d\n\n"
                  "Best Node %4d\nf %d\ng %d\nh %d\n\npath found? %s\nlength= %d\n",
                  variant_.reportHeader, stats.f.minimum, stats.f.maximum, stats.g.minimum,
                  stats.g.maximum, stats.h.minimum, stats.h.maximum, kHeapBytes + kCellCount,
                  kHeapBytes, kCellCount, heap_.count() * kHeapEntryBytes, variant_.capacityLabel,
                  kCellCount, static_cast<int>(top.cell), static_cast<int>(top.f),
                  static_cast<int>(top.g), static_cast<int>(sub16(top.f, top.g)), run_.verdict(),
                  length);
    drawReport(frame, dc, report);

    paintPathPanel(frame, dc);
    paintOpenPanel(frame, dc, stats);
    paintVisitedPanel(frame, dc);
    paintRoutesPanel(frame, dc);
}

void NoClosedHeapSearch::paintPathPanel(PixelFrame& frame, DeviceContext& dc) const {
    drawCaption(frame, dc, kTopLeft, "shortest path w/terrain");
    PanelPainter panel(frame, kTopLeft);
    paintTerrainWithMarks(
        panel, [this](CellIndex cell) { return cellState_[cell] & kTerrainMask; }, run_.start,
        run_.goal);
    walkToSeed(currentCell_, [&panel](CellIndex cell) { panel.set(cell, kPathRgb); });
}

void NoClosedHeapSearch::paintOpenPanel(PixelFrame& frame, DeviceContext& dc,
                                        const HeapStatistics& stats) const {
    const int levels = std::bit_width(static_cast<unsigned>(heap_.count()));
    char caption[64];
    std::snprintf(caption, sizeof caption, "open %d (%d heap levels)", heap_.count(), levels);
    drawCaption(frame, dc, kBottomLeft, caption, "f=blue g=green h=red");
    PanelPainter panel(frame, kBottomLeft);
    for (std::size_t slot = 1; slot <= heap_.count(); ++slot) {
        const HeapEntry& entry = heap_.at(slot);
        const std::uint16_t h = sub16(entry.f, entry.g);
        panel.set(entry.cell, rgbPixel(scaledComponent(h, stats.h.maximum),
                                       scaledComponent(entry.g, stats.g.maximum),
                                       scaledComponent(entry.f, stats.f.maximum)));
    }
}

void NoClosedHeapSearch::paintVisitedPanel(PixelFrame& frame, DeviceContext& dc) const {
    drawCaption(frame, dc, kTopRight, "visited (green) / impassable (red)");
    PanelPainter panel(frame, kTopRight);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const std::uint8_t state = cellState_[static_cast<std::size_t>(cell)];
        panel.set(static_cast<CellIndex>(cell), rgbPixel((state & kTerrainMask) == kWall ? 255 : 0,
                                                         (state & kReachedBit) != 0 ? 255 : 0, 0));
    }
}

void NoClosedHeapSearch::paintRoutesPanel(PixelFrame& frame, DeviceContext& dc) const {
    drawCaption(frame, dc, kBottomRight, "routes");
    PanelPainter panel(frame, kBottomRight);
    for (int cell = 0; cell < kCellCount; ++cell) {
        panel.set(static_cast<CellIndex>(cell), kRouteColours[static_cast<std::size_t>(arrivalOf(
                                                    cellState_[static_cast<std::size_t>(cell)]))]);
    }
}

} // namespace wayscout

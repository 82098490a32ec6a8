#include "views/uninformed/uninformed_view.h"

#include <array>

#include "search/common/number_rules.h"
#include "views/common/panel_painter.h"
#include "views/common/report_text.h"

namespace wayscout {
namespace {

constexpr std::uint32_t kPendingRgb = 0xFF0000u;    // pending cells and the path, red
constexpr std::uint32_t kOpenClosedRgb = 0x80FF80u; // the open and closed panels

// The route panel's colour for each back direction, the way back to the parent; 8..15 none.
constexpr std::array<std::uint32_t, 16> kBackDirectionRgb{rgbPixel(0, 0, 255),
                                                          rgbPixel(127, 0, 255),
                                                          rgbPixel(255, 0, 0),
                                                          rgbPixel(255, 0, 127),
                                                          rgbPixel(0, 127, 255),
                                                          rgbPixel(127, 127, 255),
                                                          rgbPixel(255, 127, 0),
                                                          rgbPixel(255, 127, 127),
                                                          0,
                                                          0,
                                                          0,
                                                          0,
                                                          0,
                                                          0,
                                                          0,
                                                          0};

// forEachPending(visit) calls visit(cell) for every cell of the open structure.
template <class ForEachPending>
void paintShortestPath(const UninformedSearchCore& run, PixelFrame& frame, DeviceContext& dc,
                       bool showPath, ForEachPending forEachPending) {
    drawCaption(frame, dc, kTopLeft, "shortest path");
    PanelPainter panel(frame, kTopLeft);
    panel.fillTerrain([&run](CellIndex cell) { return run.grid.terrain(cell); });
    panel.mark(run.start, kStartMarkRgb);
    panel.mark(run.goal, kGoalMarkRgb);
    if (!run.isFound()) {
        forEachPending([&panel](CellIndex cell) { panel.set(cell, kPendingRgb); });
    } else if (showPath) {
        run.grid.walkBack(run.goal, run.start,
                          [&panel](CellIndex cell) { panel.set(cell, kPendingRgb); });
    }
}

template <class ForEachPending>
void paintOpenNodes(const UninformedSearchCore& run, PixelFrame& frame, DeviceContext& dc,
                    ForEachPending forEachPending) {
    drawCaption(frame, dc, kBottomLeft, (ReportText() << "open nodes " << run.openCount).str());
    PanelPainter panel(frame, kBottomLeft);
    forEachPending([&panel](CellIndex cell) { panel.set(cell, kOpenClosedRgb); });
}

void paintClosedNodes(const UninformedSearchCore& run, PixelFrame& frame, DeviceContext& dc) {
    drawCaption(frame, dc, kBottomMiddle,
                (ReportText() << "closed nodes " << run.closedCount).str());
    PanelPainter panel(frame, kBottomMiddle);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (run.grid.state(static_cast<CellIndex>(cell)) == MarkedCell::kClosed) {
            panel.set(static_cast<CellIndex>(cell), kOpenClosedRgb);
        }
    }
}

void paintRoute(const UninformedSearchCore& run, PixelFrame& frame, DeviceContext& dc) {
    drawCaption(frame, dc, kTopMiddle, "route");
    PanelPainter panel(frame, kTopMiddle);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const auto index = static_cast<CellIndex>(cell);
        panel.set(index, kBackDirectionRgb[run.grid.backDirection(index)]);
    }
}

void paintDepthFirstState(const UninformedSearchCore& run, PixelFrame& frame, DeviceContext& dc) {
    drawCaption(frame, dc, kTopRight, "state (g=open b=closed r=impass)");
    PanelPainter panel(frame, kTopRight);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const auto index = static_cast<CellIndex>(cell);
        const std::uint8_t state = run.grid.state(index);
        panel.set(index, rgbPixel(state == MarkedCell::kUnvisited ? 255 : 0,
                                  state == MarkedCell::kOpen ? 255 : 0,
                                  state == MarkedCell::kClosed ? 255 : 0));
    }
}

void paintDijkstraCost(const DijkstraSearch& search, PixelFrame& frame, DeviceContext& dc) {
    const float maximum = search.maximumCost();
    drawCaption(frame, dc, kBottomRight,
                (ReportText() << "cost (max " << double{maximum} << ")").str());
    PanelPainter panel(frame, kBottomRight);
    const double scale = maximum != 0.0f ? 1.0 / double{maximum} : 0.0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const auto index = static_cast<CellIndex>(cell);
        const auto green = truncToInt64(double{search.finalCost(index)} * scale * 255.0);
        panel.set(index, rgbPixel(0, static_cast<unsigned>(green), 0));
    }
}

void paintDijkstraState(const UninformedSearchCore& run, PixelFrame& frame, DeviceContext& dc) {
    drawCaption(frame, dc, kTopRight, "state");
    PanelPainter panel(frame, kTopRight);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const auto index = static_cast<CellIndex>(cell);
        switch (run.grid.state(index)) {
        case MarkedCell::kOpen:
            panel.set(index, rgbPixel(255, 255, 255));
            break;
        case MarkedCell::kClosed:
            panel.set(index, rgbPixel(255, 0, 0));
            break;
        default:
            panel.set(index, rgbPixel(0, 0, 255));
            break;
        }
    }
}

} // namespace

BreadthFirstReport reportOf(const BreadthFirstSearch& search) {
    return {.firstPosition = search.firstPosition(),
            .lastPosition = search.lastPosition(),
            .verdict = search.run().verdict(),
            .length = search.run().pathLength()};
}

DepthFirstReport reportOf(const DepthFirstSearch& search) {
    return {.topPosition = search.topPosition(),
            .verdict = search.run().verdict(),
            .length = search.run().pathLength()};
}

DijkstraReport reportOf(const DijkstraSearch& search) {
    const ListNode& head = search.node(search.currentNode());
    return {.prev = head.prev,
            .currentNode = search.currentNode(),
            .next = head.next,
            .verdict = search.run().verdict(),
            .length = search.pathLength()};
}

void paintView(const BreadthFirstSearch& search, PixelFrame& frame, DeviceContext& dc) {
    const UninformedSearchCore& run = search.run();
    drawReport(frame, dc, formatReport(reportOf(search)));
    const auto pending = [&search](auto visit) { search.forEachPending(visit); };
    paintShortestPath(run, frame, dc, true, pending);
    paintOpenNodes(run, frame, dc, pending);
    paintClosedNodes(run, frame, dc);
    paintRoute(run, frame, dc);
}

void paintView(const DepthFirstSearch& search, PixelFrame& frame, DeviceContext& dc) {
    const UninformedSearchCore& run = search.run();
    drawReport(frame, dc, formatReport(reportOf(search)));
    const auto stacked = [&search](auto visit) { search.forEachStacked(visit); };
    paintShortestPath(run, frame, dc, true, stacked);
    paintOpenNodes(run, frame, dc, stacked);
    paintClosedNodes(run, frame, dc);
    paintDepthFirstState(run, frame, dc);
    paintRoute(run, frame, dc);
}

void paintView(const DijkstraSearch& search, PixelFrame& frame, DeviceContext& dc) {
    const UninformedSearchCore& run = search.run();
    drawReport(frame, dc, formatReport(reportOf(search)));
    const auto listed = [&search](auto visit) { search.forEachListed(visit); };
    paintShortestPath(run, frame, dc, search.showsPath(), listed);
    paintOpenNodes(run, frame, dc, listed);
    paintClosedNodes(run, frame, dc);
    paintRoute(run, frame, dc);
    paintDijkstraCost(search, frame, dc);
    paintDijkstraState(run, frame, dc);
}

} // namespace wayscout

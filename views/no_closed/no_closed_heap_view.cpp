#include "views/no_closed/no_closed_heap_view.h"

#include <bit>

#include "search/common/number_rules.h"
#include "views/common/panel_painter.h"
#include "views/common/report_text.h"

namespace wayscout {
namespace {

// The header and the name the capacity line gives the 65536 cells.
NoClosedHeapReport reportWith(const NoClosedHeapSearch& search, std::string_view header,
                              std::string_view capacityLabel) {
    const NoClosedHeapSearch::HeapEntry top = search.heapSlot(1);
    NoClosedHeapReport report{
        .header = header,
        .capacityLabel = capacityLabel,
        .ranges = {kIntegerReportRange, kIntegerReportRange, kIntegerReportRange},
        .heapCount = search.heapCount(),
        .topCell = top.cell,
        .top = {top.f, top.g, sub16(top.f, top.g)},
        .verdict = search.run().verdict(),
        .length = search.walkToSeed(top.cell, [](CellIndex) {})};
    for (int slot = 1; slot <= search.heapCount(); ++slot) {
        const NoClosedHeapSearch::HeapEntry entry = search.heapSlot(slot);
        report.ranges.f.include(entry.f);
        report.ranges.g.include(entry.g);
        report.ranges.h.include(sub16(entry.f, entry.g));
    }
    return report;
}

void paintPathPanel(const NoClosedHeapSearch& search, PixelFrame& frame, DeviceContext& dc) {
    drawCaption(frame, dc, kTopLeft, "shortest path w/terrain");
    PanelPainter panel(frame, kTopLeft);
    paintTerrainWithMarks(
        panel, [&search](CellIndex cell) { return search.terrain(cell); }, search.run().start,
        search.run().goal);
    search.walkToSeed(search.currentCell(),
                      [&panel](CellIndex cell) { panel.set(cell, kPathRgb); });
}

void paintOpenPanel(const NoClosedHeapSearch& search, const NoClosedHeapReport& report,
                    PixelFrame& frame, DeviceContext& dc) {
    const int levels = std::bit_width(static_cast<unsigned>(search.heapCount()));
    drawCaption(
        frame, dc, kBottomLeft,
        (ReportText() << "open " << search.heapCount() << " (" << levels << " heap levels)").str(),
        "f=blue g=green h=red");
    PanelPainter panel(frame, kBottomLeft);
    for (int slot = 1; slot <= search.heapCount(); ++slot) {
        const NoClosedHeapSearch::HeapEntry entry = search.heapSlot(slot);
        const std::uint16_t h = sub16(entry.f, entry.g);
        panel.set(entry.cell, rgbPixel(scaledComponent(h, report.ranges.h.maximum),
                                       scaledComponent(entry.g, report.ranges.g.maximum),
                                       scaledComponent(entry.f, report.ranges.f.maximum)));
    }
}

void paintVisitedPanel(const NoClosedHeapSearch& search, PixelFrame& frame, DeviceContext& dc) {
    drawCaption(frame, dc, kTopRight, "visited (green) / impassable (red)");
    PanelPainter panel(frame, kTopRight);
    for (int index = 0; index < kCellCount; ++index) {
        const auto cell = static_cast<CellIndex>(index);
        panel.set(cell, rgbPixel(search.terrain(cell) == kWall ? 255 : 0,
                                 search.isReached(cell) ? 255 : 0, 0));
    }
}

void paintRoutesPanel(const NoClosedHeapSearch& search, PixelFrame& frame, DeviceContext& dc) {
    drawCaption(frame, dc, kBottomRight, "routes");
    PanelPainter panel(frame, kBottomRight);
    for (int index = 0; index < kCellCount; ++index) {
        const auto cell = static_cast<CellIndex>(index);
        panel.set(cell, kRouteColours[search.arrivalDirection(cell)]);
    }
}

void paintNoClosedView(const NoClosedHeapSearch& search, const NoClosedHeapReport& report,
                       PixelFrame& frame, DeviceContext& dc) {
    drawReport(frame, dc, formatReport(report));
    paintPathPanel(search, frame, dc);
    paintOpenPanel(search, report, frame, dc);
    paintVisitedPanel(search, frame, dc);
    paintRoutesPanel(search, frame, dc);
}

} // namespace

NoClosedHeapReport reportOf(const AStarHeapIntegerNoClosed& search) {
    return reportWith(search, "-- A* Heap, Integer, No Closed (v4) --", "MAX NODES");
}

NoClosedHeapReport reportOf(const DevelopmentSearch& search) {
    return reportWith(search, "-- Development --", "MAX world");
}

void paintView(const AStarHeapIntegerNoClosed& search, PixelFrame& frame, DeviceContext& dc) {
    paintNoClosedView(search, reportOf(search), frame, dc);
}

void paintView(const DevelopmentSearch& search, PixelFrame& frame, DeviceContext& dc) {
    paintNoClosedView(search, reportOf(search), frame, dc);
}

} // namespace wayscout

// The report and panels the two linked-list A* searches share. Both gather their numbers by
// walking the open list and the closed chain, and differ only in their header, their record
// sizes, a few walk bounds, how the closed panels shade, and their last panel, which each
// view paints itself.
#pragma once

#include <string_view>

#include "platform/device_context.h"
#include "platform/pixel_frame.h"
#include "search/lists/float_search_core.h"
#include "search/lists/sorted_node_lists.h"
#include "views/common/panel_painter.h"
#include "views/common/search_reports.h"
#include "views/common/value_range.h"
#include "views/lists/float_shading.h"

namespace wayscout {

struct ListViewStyle {
    const char* header;
    int gridBytes;
    int bytesPerNode;
    int shortestPathBound;
    int closedPanelBound;
    Shading closedShading;
};

struct ListSearchFigures {
    ValueRange<float> f = kFloatReportRange;
    ValueRange<float> g = kFloatReportRange;
    ValueRange<float> h = kFloatReportRange; // h = f - g, since the list searches keep no h
    int visited = 0;
    int length = 0;
};

ListSearchFigures gatherListFigures(const SortedNodeLists& lists);

LinkedListReport listReport(const ListViewStyle& style, const SortedNodeLists& lists,
                            const ListSearchFigures& figures, std::string_view verdict);

// Terrain in grey with the start and goal marks, then the parent chain of the node closed
// last in red.
template <class TerrainOf>
void paintListShortestPath(PixelFrame& frame, DeviceContext& dc, const ListViewStyle& style,
                           const SortedNodeLists& lists, TerrainOf terrainOf, CellIndex start,
                           CellIndex goal) {
    drawCaption(frame, dc, kTopLeft, "shortest path");
    PanelPainter painter(frame, kTopLeft);
    paintTerrainWithMarks(painter, terrainOf, start, goal);
    if (lists.lastClosedNode() != 0) {
        lists.walkParentChain(lists.lastClosedNode(), style.shortestPathBound,
                              [&](std::uint16_t n) { painter.set(lists.node(n).cell, kPathRgb); });
    }
}

void paintListFPanel(PixelFrame& frame, DeviceContext& dc, const ListViewStyle& style,
                     const SortedNodeLists& lists, const ListSearchFigures& figures);
void paintListOpenPanel(PixelFrame& frame, DeviceContext& dc, const SortedNodeLists& lists,
                        const ListSearchFigures& figures);
void paintListClosedPanel(PixelFrame& frame, DeviceContext& dc, const ListViewStyle& style,
                          const SortedNodeLists& lists, const ListSearchFigures& figures,
                          std::string_view caption);

// Every cell: red impassable, green open, blue closed, black otherwise.
template <class VisitStateOf>
void paintListStatePanel(PixelFrame& frame, DeviceContext& dc, VisitStateOf visitStateOf) {
    drawCaption(frame, dc, kTopRight, "state (g=open b=closed r=impass)");
    PanelPainter painter(frame, kTopRight);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int state = visitStateOf(static_cast<CellIndex>(cell));
        painter.set(static_cast<CellIndex>(cell),
                    rgbPixel(state == 1 ? 255 : 0, state == 2 ? 255 : 0, state == 3 ? 255 : 0));
    }
}

// Every open node, then every closed one, with its successor count in red: either as the
// whole pixel, or laid over what the panel already shows.
enum class SuccessorOverlay { WholePixel, RedOnly };
void paintListSuccessors(PanelPainter& painter, const ListViewStyle& style,
                         const SortedNodeLists& lists, int directionCount,
                         SuccessorOverlay overlay);

// What both list searches draw after the paint prologue: the report and every panel but the
// last, which each view paints itself. closedCaption names the closed-nodes panel.
template <class Search>
void paintListView(PixelFrame& frame, DeviceContext& dc, const ListViewStyle& style,
                   const Search& search, std::string_view closedCaption) {
    const SortedNodeLists& lists = search.lists();
    const FloatSearchCore& run = search.run();
    const ListSearchFigures figures = gatherListFigures(lists);
    drawReport(frame, dc, formatReport(listReport(style, lists, figures, run.verdict())));
    paintListShortestPath(
        frame, dc, style, lists, [&search](CellIndex cell) { return search.terrain(cell); },
        run.start, run.goal);
    paintListFPanel(frame, dc, style, lists, figures);
    paintListOpenPanel(frame, dc, lists, figures);
    paintListClosedPanel(frame, dc, style, lists, figures, closedCaption);
    paintListStatePanel(frame, dc, [&search](CellIndex cell) { return search.visitState(cell); });
}

} // namespace wayscout

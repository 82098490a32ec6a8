/*
 * Builds the reports and paints the views of three float A* searches, one keeping its nodes in an
 * array and two in linked lists. The list searches pass a fixed style to the shared listReport and
 * paintListView and then paint the bottom-right panel themselves. The array search walks its own
 * records and tells open from closed by a flag in each. Its report is built before any panel,
 * because the report's maxima scale the shades.
 */
#include "views/lists/list_views.h"

#include "views/common/panel_painter.h"
#include "views/common/report_text.h"
#include "views/lists/float_shading.h"
#include "views/lists/list_search_view.h"

namespace wayscout {
namespace {

// The values are positional and follow ListViewStyle: header, grid bytes, bytes per node, path
// bound, closed panel bound, closed shading. This style bounds both panel walks by the number of
// cells.
constexpr ListViewStyle kLinkedListStyle{
    "-- A* Linked List (v2) --", 131072, 36, kCellCount, kCellCount, Shading::Division};
// Here both panel walks use kMaxViewWalk, the same bound gatherListFigures uses for its closed
// walk and parent chain.
constexpr ListViewStyle kCompleteStyle{
    "-- A* Complete (v2c) --", 262144, 32, kMaxViewWalk, kMaxViewWalk, Shading::Reciprocal};

// Green and blue of a cell by the direction it was reached with; the start's "none" (8)
// leaves the pixel as it is.
std::uint32_t arrivalColour(int direction) {
    // The mask folds eight directions into four colours, so opposite numbers such as 2 and 6 share
    // green. It would also fold 8 into 0 and give blue, so the caller has to filter out "none"
    // first. Red is 0 in all four, which leaves that component free for the successor count.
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

// Array nodes store h, so it is read here and not derived from f - g.
ReportedNode<float> reportedNode(const ArrayNode& node) {
    return {node.f, node.g, node.h};
}

// Every node that is open (open true) or not, in node order.
template <class Visit> void forEachArrayNode(const AStarArray& search, bool open, Visit visit) {
    // Node numbers run from 1 to nodeCount inclusive, so the loop starts at 1 and includes the
    // last number.
    for (int n = 1; n <= search.nodeCount(); ++n) {
        const ArrayNode& node = search.node(static_cast<std::uint16_t>(n));
        // A flag of exactly 1 means open and any other value counts as not open, so each node
        // passes for just one of the two values of open.
        if ((node.isOpen == 1) == open) {
            visit(node);
        }
    }
}

} // namespace

AStarArrayReport reportOf(const AStarArray& search) {
    // The length starts at 0 and the ranges at their fixed values; the walks below fill them in.
    AStarArrayReport report{.ranges = {kFloatReportRange, kFloatReportRange, kFloatReportRange},
                            .nodeCount = search.nodeCount(),
                            .currentNode = search.currentNode(),
                            .openCount = search.openCount(),
                            .openListCount = search.openListCount(),
                            .verdict = search.run().verdict(),
                            .length = 0,
                            .first = reportedNode(search.node(1)),
                            .current = reportedNode(search.node(search.currentNode()))};
    // Open and closed nodes both count towards the ranges, so one set of maxima fits every panel.
    for (int n = 1; n <= search.nodeCount(); ++n) {
        const ArrayNode& node = search.node(static_cast<std::uint16_t>(n));
        report.ranges.f.include(node.f);
        report.ranges.g.include(node.g);
        report.ranges.h.include(node.h);
    }
    // The length is the number of nodes the walk visits.
    search.walkToStart([&](std::uint16_t) { ++report.length; });
    return report;
}

// This serves callers that want the report alone; paintListView gathers the figures itself,
// because it needs them for the panels as well.
LinkedListReport reportOf(const AStarLinkedList& search) {
    return listReport(kLinkedListStyle, search.lists(), gatherListFigures(search.lists()),
                      search.run().verdict());
}

LinkedListReport reportOf(const AStarComplete& search) {
    return listReport(kCompleteStyle, search.lists(), gatherListFigures(search.lists()),
                      search.run().verdict());
}

void paintView(const AStarArray& search, PixelFrame& frame, DeviceContext& dc) {
    const AStarArrayReport report = reportOf(search);
    drawReport(frame, dc, formatReport(report));

    const float maxF = report.ranges.f.maximum;
    const float maxG = report.ranges.g.maximum;
    const float maxH = report.ranges.h.maximum;
    // All three components use division and the full 255, in the open and the closed panel alike,
    // so a node with given f, g and h has the same colour in either.
    auto fghColour = [&](const ArrayNode& node) {
        return rgbPixel(shade(node.h, maxH, Shading::Division),
                        shade(node.g, maxG, Shading::Division),
                        shade(node.f, maxF, Shading::Division));
    };

    drawCaption(frame, dc, kTopLeft, "shortest path");
    PanelPainter path(frame, kTopLeft);
    paintTerrainWithMarks(
        path, [&search](CellIndex cell) { return search.terrain(cell); }, search.run().start,
        search.run().goal);
    // Drawn after the terrain and marks so that the path stays visible on top of them.
    search.walkToStart([&](std::uint16_t n) { path.set(search.node(n).cell, kPathRgb); });

    drawCaption(frame, dc, kTopMiddle, "f (red closed/blue open)");
    PanelPainter fPanel(frame, kTopMiddle);
    forEachArrayNode(search, true, [&](const ArrayNode& node) {
        fPanel.set(node.cell, rgbPixel(0, 0, shade(node.f, maxF, Shading::Division)));
    });
    forEachArrayNode(search, false, [&](const ArrayNode& node) {
        fPanel.set(node.cell, rgbPixel(shade(node.f, maxF, Shading::Division), 0, 0));
    });

    drawCaption(frame, dc, kBottomLeft,
                (ReportText() << "open nodes " << search.openCount()).str());
    PanelPainter openPanel(frame, kBottomLeft);
    forEachArrayNode(search, true,
                     [&](const ArrayNode& node) { openPanel.set(node.cell, fghColour(node)); });

    drawCaption(frame, dc, kBottomMiddle,
                (ReportText() << "closed nodes " << search.closedCount()).str());
    PanelPainter closedPanel(frame, kBottomMiddle);
    forEachArrayNode(search, false,
                     [&](const ArrayNode& node) { closedPanel.set(node.cell, fghColour(node)); });

    drawCaption(frame, dc, kBottomRight, "successors");
    PanelPainter successors(frame, kBottomRight);
    // The count is shown for open and closed nodes alike, so this loop does without the open test.
    for (int n = 1; n <= search.nodeCount(); ++n) {
        const ArrayNode& node = search.node(static_cast<std::uint16_t>(n));
        successors.set(node.cell,
                       rgbPixel(successorRed(node.children, search.run().directionCount), 0, 0));
    }
}

void paintView(const AStarLinkedList& search, PixelFrame& frame, DeviceContext& dc) {
    paintListView(frame, dc, kLinkedListStyle, search,
                  (ReportText() << "closed nodes " << search.closedCount()).str());

    drawCaption(frame, dc, kBottomRight, "successors and routes");
    PanelPainter routes(frame, kBottomRight);
    for (int index = 0; index < kCellCount; ++index) {
        const auto cell = static_cast<CellIndex>(index);
        const int direction = search.arrivalDirection(cell);
        // Cells without an arrival direction are skipped here, before the mask in arrivalColour
        // could turn "none" into a colour.
        if (direction < kNoDirection) {
            routes.set(cell, arrivalColour(direction));
        }
    }
    // This must follow the routes loop: it changes only red, so a node's cell shows its successor
    // count together with its route colour. Painted first, the counts would be overwritten by the
    // route pixels.
    paintListSuccessors(routes, kLinkedListStyle, search.lists(), search.run().directionCount,
                        SuccessorOverlay::RedOnly);
}

void paintView(const AStarComplete& search, PixelFrame& frame, DeviceContext& dc) {
    paintListView(frame, dc, kCompleteStyle, search,
                  (ReportText() << "closed " << search.closedCount() << " (reopened "
                                << search.reopenedCount() << ") nodes")
                      .str());

    drawCaption(frame, dc, kBottomRight, "successors");
    PanelPainter successors(frame, kBottomRight);
    // No routes lie beneath this panel, so the successor count is written as the whole pixel.
    paintListSuccessors(successors, kCompleteStyle, search.lists(), search.run().directionCount,
                        SuccessorOverlay::WholePixel);
}

} // namespace wayscout

/*
 * Turns a heap search into a report value and six painted panels. reportOf reads counts, value
 * ranges and a few chosen nodes through the search's accessors. paintView builds that report
 * first, because the maxima found for the text also scale the colours, and then hands colour
 * callables to paintPanels. The three searches share paintPanels and differ in the callables:
 * shades of f, g and h for the two A* searches, h alone for Best-First. Within a panel a later
 * write replaces an earlier one, so the order of the walks decides which colour a cell ends up
 * with.
 */
#include "views/heap/node_heap_view.h"

#include <bit>

#include "search/common/number_rules.h"
#include "views/common/panel_painter.h"
#include "views/common/report_text.h"

namespace wayscout {
namespace {

// h is derived as f - g, subtracted in double and rounded to float once. The ranges, the report
// and the shades take h from this function, so they agree on its value.
float hOf(const HeapNode& node) {
    return roundToFloat(static_cast<double>(node.f) - static_cast<double>(node.g));
}

// The integer overload keeps the result a std::uint16_t, which is the type the 16-bit ranges and
// report nodes hold.
std::uint16_t hOf(const IntNode& node) {
    return sub16(node.f, node.g);
}

// value x (1 / maximum) x scale, truncated.
struct FloatShade {
    double reciprocal;
    // Example: with a maximum of 50 and a value of 25 the product is 25 x 0.02 x 255 = 127.5,
    // which gives 127.
    std::uint32_t operator()(float value, double scale = 255.0) const {
        return reciprocalScaledComponent(value, reciprocal, scale);
    }
};

// The minimum and maximum of f, g and h over the node records, each from initial.
template <class Search, class Value>
ReportedRanges<Value> valueRanges(const Search& search, ValueRange<Value> initial) {
    // The starting maximum also covers a search whose h is 0 in every node: the float minimum
    // drops to 0 while the maximum stays at 0.0001, so the shade works out as 0 instead of
    // dividing by zero.
    ReportedRanges<Value> ranges{initial, initial, initial};
    search.forEachNode([&](const auto& node) {
        ranges.f.include(node.f);
        ranges.g.include(node.g);
        // The node's type picks the hOf overload, so one walk serves both the float and the 16-bit
        // records.
        ranges.h.include(hOf(node));
    });
    return ranges;
}

// The value type follows the record's f field, so it has to match the Value of the report that
// receives it.
template <class Node> auto reportedNode(const Node& node) {
    return ReportedNode<decltype(node.f)>{node.f, node.g, hOf(node)};
}

// Value is deduced from ranges. The header is kept as a view, not a copy, so its text must outlive
// the report; the callers here pass literals. Node 1, the current node and the node closed last
// are looked up without a check, so the search must be able to answer node() for whatever numbers
// its accessors return.
template <class Search, class Value>
HeapAStarReport<Value> aStarReport(const Search& search, std::string_view header, int bytesPerNode,
                                   const ReportedRanges<Value>& ranges) {
    return {.header = header,
            .bytesPerNode = bytesPerNode,
            .ranges = ranges,
            .nodeCount = search.nodeCount(),
            .heapCount = search.heapCount(),
            .bestNode = search.currentNode(),
            .best = reportedNode(search.node(search.currentNode())),
            .closedNode = search.lastClosedNode(),
            .closed = reportedNode(search.node(search.lastClosedNode())),
            .verdict = search.run().verdict(),
            .length = search.pathLength(),
            .first = reportedNode(search.node(1))};
}

template <class Search>
void paintPathPanel(const Search& search, PixelFrame& frame, DeviceContext& dc) {
    drawCaption(frame, dc, kTopLeft, "shortest path w/terrain");
    PanelPainter panel(frame, kTopLeft);
    paintTerrainWithMarks(
        panel, [&search](CellIndex cell) { return search.grid().terrain(cell); },
        search.run().start, search.run().goal);
    // The path goes on after the terrain and marks, so its colour wins on the cells it crosses.
    search.walkPath([&](CellIndex cell) { panel.set(cell, kPathRgb); });
}

void paintStatePanel(const SearchGrid& grid, PixelFrame& frame, DeviceContext& dc) {
    drawCaption(frame, dc, kTopRight, "state (g=open b=closed r=impass)");
    PanelPainter panel(frame, kTopRight);
    for (int index = 0; index < kCellCount; ++index) {
        const auto cell = static_cast<CellIndex>(index);
        const std::uint8_t state = grid.visitState(cell);
        // Each comparison drives one component, so an open cell becomes (0, 255, 0) and a cell in
        // none of the three states stays black.
        panel.set(cell, rgbPixel(state == SearchGrid::kImpassable ? 255 : 0,
                                 state == SearchGrid::kOpen ? 255 : 0,
                                 state == SearchGrid::kClosed ? 255 : 0));
    }
}

void paintRoutesPanel(const SearchGrid& grid, PixelFrame& frame, DeviceContext& dc) {
    drawCaption(frame, dc, kBottomRight, "routes");
    PanelPainter panel(frame, kBottomRight);
    for (int index = 0; index < kCellCount; ++index) {
        const auto cell = static_cast<CellIndex>(index);
        const std::uint8_t direction = grid.arrivalDirection(cell);
        // A direction outside the colour table leaves the cell as the panel already shows it; the
        // test also keeps the index below in range.
        if (direction < kRouteColours.size()) {
            panel.set(cell, kRouteColours[direction]);
        }
    }
}

// The six panels with their captions. keyCaption names the top-middle panel; the colour
// callables map a node to its pixel: keyClosed and keyOpen for the top-middle panel
// (every node, then the heap's), open for the bottom-left (the heap's nodes), closed for
// the bottom-middle (every node, then the heap's cells cleared to the background).
template <class Search, class KeyClosed, class KeyOpen, class OpenColour, class ClosedColour>
void paintPanels(const Search& search, PixelFrame& frame, DeviceContext& dc,
                 std::string_view keyCaption, KeyClosed keyClosed, KeyOpen keyOpen, OpenColour open,
                 ClosedColour closed) {
    paintPathPanel(search, frame, dc);

    drawCaption(frame, dc, kTopMiddle, keyCaption);
    PanelPainter keyPanel(frame, kTopMiddle);
    // Every node is painted as closed first and the heap's nodes are then painted over. With the
    // two walks swapped, open nodes would show the closed colour.
    search.forEachNode([&](const auto& node) { keyPanel.set(node.cell, keyClosed(node)); });
    search.forEachHeapNode([&](const auto& node) { keyPanel.set(node.cell, keyOpen(node)); });

    // The bit width of the count is the number of levels in a binary heap: 0 nodes give 0, 1 gives
    // 1, 7 give 3 and 8 give 4.
    const int heapLevels = std::bit_width(static_cast<unsigned>(search.heapCount()));
    drawCaption(frame, dc, kBottomLeft,
                (ReportText() << "open nodes " << search.heapCount() << " (" << heapLevels
                              << " heap levels)")
                    .str());
    PanelPainter openPanel(frame, kBottomLeft);
    search.forEachHeapNode([&](const auto& node) { openPanel.set(node.cell, open(node)); });

    drawCaption(frame, dc, kBottomMiddle,
                (ReportText() << "closed nodes " << search.closedCount()).str());
    PanelPainter closedPanel(frame, kBottomMiddle);
    search.forEachNode([&](const auto& node) { closedPanel.set(node.cell, closed(node)); });
    // The closed panel needs no membership test: what is left after the heap's cells return to the
    // scheme's background is the nodes outside the heap. The clearing has to come after the walk
    // over every node.
    const std::uint32_t background = colourRefToPixel(search.run().world.schemeColours().first);
    search.forEachHeapNode([&](const auto& node) { closedPanel.set(node.cell, background); });

    paintStatePanel(search.grid(), frame, dc);
    paintRoutesPanel(search.grid(), frame, dc);
}

} // namespace

// The bytes per node are a fixed figure for the report text, not a sizeof, so a change to the
// record does not alter it.
HeapAStarReport<float> reportOf(const AStarHeap& search) {
    return aStarReport(search, "-- A* Heap (v3) --", 12, valueRanges(search, kFloatReportRange));
}

HeapAStarReport<std::uint16_t> reportOf(const AStarHeapInteger& search) {
    return aStarReport(search, "-- A* Heap, Integer (v3i) --", 6,
                       valueRanges(search, kIntegerReportRange));
}

// This report carries no f or g, so h is folded into its own range here instead of going through
// valueRanges.
BestFirstReport reportOf(const BestFirstSearch& search) {
    ValueRange<float> h = kFloatReportRange;
    search.forEachNode([&](const BestNode& node) { h.include(node.h); });
    return {.h = h,
            .nodeCount = search.nodeCount(),
            .heapCount = search.heapCount(),
            .bestNode = search.currentNode(),
            .bestH = search.node(search.currentNode()).h,
            .closedNode = search.lastClosedNode(),
            .closedH = search.node(search.lastClosedNode()).h,
            .verdict = search.run().verdict(),
            .length = search.pathLength(),
            .firstH = search.node(1).h};
}

void paintView(const AStarHeap& search, PixelFrame& frame, DeviceContext& dc) {
    const HeapAStarReport<float> report = reportOf(search);
    drawReport(frame, dc, formatReport(report));

    // The reciprocals are taken once per paint and in double. They are finite because the maxima
    // start at 0.0001 and can only grow.
    const FloatShade byF{1.0 / report.ranges.f.maximum};
    const FloatShade byG{1.0 / report.ranges.g.maximum};
    const FloatShade byH{1.0 / report.ranges.h.maximum};
    paintPanels(
        search, frame, dc, "f (red closed/blue open)",
        [&](const HeapNode& node) { return rgbPixel(byF(node.f), 0, 0); },
        [&](const HeapNode& node) { return rgbPixel(0, 0, byF(node.f)); },
        [&](const HeapNode& node) { return rgbPixel(byH(hOf(node)), byG(node.g), byF(node.f)); },
        [&](const HeapNode& node) {
            // Red is scaled to 239 here instead of 255, so h at half its maximum gives 119 where
            // the open panel gives 127.
            return rgbPixel(byH(hOf(node), 239.0), byG(node.g), byF(node.f));
        });
}

void paintView(const AStarHeapInteger& search, PixelFrame& frame, DeviceContext& dc) {
    const HeapAStarReport<std::uint16_t> report = reportOf(search);
    drawReport(frame, dc, formatReport(report));

    // The integer shades take the value and the maximum themselves, with no reciprocal prepared.
    // The maxima start at 1, so none of them is zero.
    const std::uint16_t maxF = report.ranges.f.maximum;
    const std::uint16_t maxG = report.ranges.g.maximum;
    const std::uint16_t maxH = report.ranges.h.maximum;
    paintPanels(
        search, frame, dc, "f (red closed/blue open)",
        [&](const IntNode& node) { return rgbPixel(scaledComponent(node.f, maxF), 0, 0); },
        [&](const IntNode& node) { return rgbPixel(0, 0, scaledComponent(node.f, maxF)); },
        [&](const IntNode& node) {
            return rgbPixel(scaledComponent(hOf(node), maxH), scaledComponent(node.g, maxG),
                            scaledComponent(node.f, maxF));
        },
        [&](const IntNode& node) {
            return rgbPixel(scaledComponent(hOf(node), maxH, 239.0), scaledComponent(node.g, maxG),
                            scaledComponent(node.f, maxF));
        });
}

void paintView(const BestFirstSearch& search, PixelFrame& frame, DeviceContext& dc) {
    const BestFirstReport report = reportOf(search);
    drawReport(frame, dc, formatReport(report));

    // One reciprocal is enough, since h is the only value this view shades.
    const double reciprocal = 1.0 / report.h.maximum;
    const auto shade = [reciprocal](const BestNode& node) {
        return reciprocalScaledComponent(node.h, reciprocal);
    };
    // Open and closed panels both shade h in red and differ only in which nodes they show; the
    // top-middle panel tells the two sets apart by blue and red.
    paintPanels(
        search, frame, dc, "h (red closed/blue open)",
        [&](const BestNode& node) { return rgbPixel(shade(node), 0, 0); },
        [&](const BestNode& node) { return rgbPixel(0, 0, shade(node)); },
        [&](const BestNode& node) { return rgbPixel(shade(node), 0, 0); },
        [&](const BestNode& node) { return rgbPixel(shade(node), 0, 0); });
}

} // namespace wayscout

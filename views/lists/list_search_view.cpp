/*
 * Gathers the figures of a search kept in sorted node lists, turns them into a report and paints
 * the panels that show f, g, h and successor counts. gatherListFigures comes first, because its
 * maxima scale the colours and its counts go into the report. The panels walk the lists again, so
 * the lists must not change between gathering and painting, or the shades would be scaled by stale
 * maxima. What differs between the searches comes in through ListViewStyle.
 */
#include "views/lists/list_search_view.h"

#include "search/common/node_limits.h"
#include "search/common/number_rules.h"
#include "views/common/report_text.h"

namespace wayscout {

namespace {

// f sits in the link record and g in the node record, both under the same number. The result stays
// a double so that the report can show it unrounded.
double hOf(const SortedNodeLists& lists, std::uint16_t n) {
    return static_cast<double>(lists.link(n).f) - static_cast<double>(lists.node(n).g);
}

} // namespace

ListSearchFigures gatherListFigures(const SortedNodeLists& lists) {
    ListSearchFigures figures;
    auto take = [&](std::uint16_t n) {
        figures.f.include(lists.link(n).f);
        figures.g.include(lists.node(n).g);
        // The range holds floats, so h is rounded here, unlike in the start and current lines of
        // the report.
        figures.h.include(roundToFloat(hOf(lists, n)));
        ++figures.visited;
    };
    // Both walks share one callable, so visited counts open and closed nodes together. The order
    // of visits does not matter to a minimum, a maximum or a count.
    lists.walkOpenBackward(take);
    lists.walkClosed(kMaxViewWalk, take);
    // The path length is the number of nodes met on the parent chain from the node closed last.
    lists.walkParentChain(lists.lastClosedNode(), kMaxViewWalk,
                          [&](std::uint16_t) { ++figures.length; });
    return figures;
}

// The figures are passed in, not gathered here, so that a paint can scale its panels by the same
// numbers it prints.
LinkedListReport listReport(const ListViewStyle& style, const SortedNodeLists& lists,
                            const ListSearchFigures& figures, std::string_view verdict) {
    const auto reported = [&lists](std::uint16_t n) {
        const LinkRecord& link = lists.link(n);
        // The initialiser is positional and must keep the field order of ReportedListNode: next,
        // number, prev, f, g.
        return ReportedListNode{link.next, n, link.prev, link.f, lists.node(n).g};
    };
    const auto startToCurrent = [&lists](std::uint16_t n) {
        return ReportedNode<double>{lists.link(n).f, lists.node(n).g, hOf(lists, n)};
    };
    return {.header = style.header,
            .gridBytes = style.gridBytes,
            .bytesPerNode = style.bytesPerNode,
            .ranges = {figures.f, figures.g, figures.h},
            .visited = figures.visited,
            .best = reported(lists.currentNode()),
            .closed = reported(lists.lastClosedNode()),
            .verdict = verdict,
            .length = figures.length,
            .first = startToCurrent(1),
            .current = startToCurrent(lists.lastClosedNode())};
}

void paintListFPanel(PixelFrame& frame, DeviceContext& dc, const ListViewStyle& style,
                     const SortedNodeLists& lists, const ListSearchFigures& figures) {
    drawCaption(frame, dc, kTopMiddle, "f (red closed/blue open)");
    PanelPainter painter(frame, kTopMiddle);
    const float maxF = figures.f.maximum;
    // Open nodes shade by reciprocal whatever the style says; only the closed walk below follows
    // closedShading and closedPanelBound.
    lists.walkOpenForward([&](std::uint16_t n) {
        painter.set(lists.node(n).cell,
                    rgbPixel(0, 0, shade(lists.link(n).f, maxF, Shading::Reciprocal)));
    });
    lists.walkClosed(style.closedPanelBound, [&](std::uint16_t n) {
        painter.set(lists.node(n).cell,
                    rgbPixel(shade(lists.link(n).f, maxF, style.closedShading), 0, 0));
    });
}

void paintListOpenPanel(PixelFrame& frame, DeviceContext& dc, const SortedNodeLists& lists,
                        const ListSearchFigures& figures) {
    drawCaption(frame, dc, kBottomLeft, (ReportText() << "open nodes " << lists.openCount()).str());
    PanelPainter painter(frame, kBottomLeft);
    lists.walkOpenForward([&](std::uint16_t n) {
        // Red carries h, green g and blue f, each against its own maximum.
        painter.set(lists.node(n).cell,
                    rgbPixel(shade(hOf(lists, n), figures.h.maximum, Shading::Reciprocal),
                             shade(lists.node(n).g, figures.g.maximum, Shading::Reciprocal),
                             shade(lists.link(n).f, figures.f.maximum, Shading::Reciprocal)));
    });
}

void paintListClosedPanel(PixelFrame& frame, DeviceContext& dc, const ListViewStyle& style,
                          const SortedNodeLists& lists, const ListSearchFigures& figures,
                          std::string_view caption) {
    drawCaption(frame, dc, kBottomMiddle, caption);
    PanelPainter painter(frame, kBottomMiddle);
    const Shading shading = style.closedShading;
    lists.walkClosed(style.closedPanelBound, [&](std::uint16_t n) {
        painter.set(lists.node(n).cell,
                    rgbPixel(shade(hOf(lists, n), figures.h.maximum, shading, 239.0),
                             shade(lists.node(n).g, figures.g.maximum, shading),
                             shade(lists.link(n).f, figures.f.maximum, shading)));
    });
}

void paintListSuccessors(PanelPainter& painter, const ListViewStyle& style,
                         const SortedNodeLists& lists, int directionCount,
                         SuccessorOverlay overlay) {
    auto paintNode = [&](std::uint16_t n) {
        const std::uint32_t red = successorRed(lists.node(n).children, directionCount);
        // RedOnly relies on the panel being painted beforehand, since it leaves green and blue as
        // they are; WholePixel sets both to 0.
        if (overlay == SuccessorOverlay::RedOnly) {
            painter.setRed(lists.node(n).cell, red);
        } else {
            painter.set(lists.node(n).cell, rgbPixel(red, 0, 0));
        }
    };
    lists.walkOpenForward(paintNode);
    lists.walkClosed(style.closedPanelBound, paintNode);
}

} // namespace wayscout

#include "search/lists/list_search_view.h"

#include <cstdio>

#include "search/common/node_limits.h"
#include "search/common/number_rules.h"

namespace wayscout {

namespace {

double hOf(const SortedNodeLists& lists, std::uint16_t n) {
    return static_cast<double>(lists.link(n).f) - static_cast<double>(lists.node(n).g);
}

} // namespace

ListSearchFigures gatherListFigures(const SortedNodeLists& lists) {
    ListSearchFigures figures;
    auto take = [&](std::uint16_t n) {
        figures.f.include(lists.link(n).f);
        figures.g.include(lists.node(n).g);
        figures.h.include(roundToFloat(hOf(lists, n)));
        ++figures.visited;
    };
    lists.walkOpenBackward(take);
    lists.walkClosed(kMaxViewWalk, take);
    lists.walkParentChain(lists.lastClosedNode(), kMaxViewWalk,
                          [&](std::uint16_t) { ++figures.length; });
    return figures;
}

std::string formatListReport(const ListViewStyle& style, const SortedNodeLists& lists,
                             const ListSearchFigures& figures, const char* verdict) {
    const int nodesBytes = static_cast<int>(kNodeRecordCount) * style.bytesPerNode;
    const std::uint16_t best = lists.currentNode();
    const std::uint16_t closed = lists.lastClosedNode();
    const LinkRecord& bestLink = lists.link(best);
    const LinkRecord& closedLink = lists.link(closed);
    const LinkRecord& firstLink = lists.link(1);
    char text[2048];
    std::snprintf(
        text, sizeof text,
        "%s\nf %f ... %f\ng %f ... %f\nh %f ... %f\n\nstruct size %d bytes\n(world %d B)\n"
        "(node %d B)\n(used node %d B)\n\nMAX NODES %d\nBest Node\n(%d < %d > %d)\nf %f\ng "
        "%f\nh %f\nClosed Node\n(%d < %d > %d)\nf %f\ng %f\nh %f\n\npath found? %s\nlength= "
        "%d\n\nstart -> current\nf %f -> %f\ng %f -> %f\nh %f -> %f\n%s\n",
        style.header, static_cast<double>(figures.f.minimum),
        static_cast<double>(figures.f.maximum), static_cast<double>(figures.g.minimum),
        static_cast<double>(figures.g.maximum), static_cast<double>(figures.h.minimum),
        static_cast<double>(figures.h.maximum), style.gridBytes + nodesBytes, style.gridBytes,
        nodesBytes, figures.visited * style.bytesPerNode, kReportedMaxNodes, bestLink.next, best,
        bestLink.prev, static_cast<double>(bestLink.f), static_cast<double>(lists.node(best).g),
        0.0, closedLink.next, closed, closedLink.prev, static_cast<double>(closedLink.f),
        static_cast<double>(lists.node(closed).g), 0.0, verdict, figures.length,
        static_cast<double>(firstLink.f), static_cast<double>(closedLink.f),
        static_cast<double>(lists.node(1).g), static_cast<double>(lists.node(closed).g),
        hOf(lists, 1), hOf(lists, closed), admissibilityText(closedLink.f <= firstLink.f));
    return text;
}

void paintListFPanel(PixelFrame& frame, DeviceContext& dc, const ListViewStyle& style,
                     const SortedNodeLists& lists, const ListSearchFigures& figures) {
    drawCaption(frame, dc, kTopMiddle, "f (red closed/blue open)");
    PanelPainter painter(frame, kTopMiddle);
    const float maxF = figures.f.maximum;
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
    char caption[64];
    std::snprintf(caption, sizeof caption, "open nodes %d", lists.openCount());
    drawCaption(frame, dc, kBottomLeft, caption);
    PanelPainter painter(frame, kBottomLeft);
    lists.walkOpenForward([&](std::uint16_t n) {
        painter.set(lists.node(n).cell,
                    rgbPixel(shade(hOf(lists, n), figures.h.maximum, Shading::Reciprocal),
                             shade(lists.node(n).g, figures.g.maximum, Shading::Reciprocal),
                             shade(lists.link(n).f, figures.f.maximum, Shading::Reciprocal)));
    });
}

void paintListClosedPanel(PixelFrame& frame, DeviceContext& dc, const ListViewStyle& style,
                          const SortedNodeLists& lists, const ListSearchFigures& figures,
                          const char* caption) {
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

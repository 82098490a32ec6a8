// The views of the three uninformed searches (breadth-first, depth-first, Dijkstra): the
// four panels they all show (shortest path, open nodes, closed nodes, route), each one's own
// panels and its report.
#pragma once

#include "platform/device_context.h"
#include "platform/pixel_frame.h"
#include "search/uninformed/breadth_first_search.h"
#include "search/uninformed/depth_first_search.h"
#include "search/uninformed/dijkstra_search.h"
#include "views/common/search_reports.h"

namespace wayscout {

BreadthFirstReport reportOf(const BreadthFirstSearch& search);
DepthFirstReport reportOf(const DepthFirstSearch& search);
DijkstraReport reportOf(const DijkstraSearch& search);

void paintView(const BreadthFirstSearch& search, PixelFrame& frame, DeviceContext& dc);
void paintView(const DepthFirstSearch& search, PixelFrame& frame, DeviceContext& dc);
void paintView(const DijkstraSearch& search, PixelFrame& frame, DeviceContext& dc);

} // namespace wayscout

// The views of the two searches that keep no closed state (A* Heap, Integer, No Closed and
// Development): the report in each one's wording and four panels.
#pragma once

#include "platform/device_context.h"
#include "platform/pixel_frame.h"
#include "search/no_closed/a_star_heap_integer_no_closed.h"
#include "search/no_closed/development_search.h"
#include "views/common/search_reports.h"

namespace wayscout {

NoClosedHeapReport reportOf(const AStarHeapIntegerNoClosed& search);
NoClosedHeapReport reportOf(const DevelopmentSearch& search);

void paintView(const AStarHeapIntegerNoClosed& search, PixelFrame& frame, DeviceContext& dc);
void paintView(const DevelopmentSearch& search, PixelFrame& frame, DeviceContext& dc);

} // namespace wayscout

// The views of the three float A* searches over node lists: A* Array, A* Linked List and
// A* Complete, each with its report and six panels.
#pragma once

#include "platform/device_context.h"
#include "platform/pixel_frame.h"
#include "search/lists/a_star_array.h"
#include "search/lists/a_star_complete.h"
#include "search/lists/a_star_linked_list.h"
#include "views/common/search_reports.h"

namespace wayscout {

AStarArrayReport reportOf(const AStarArray& search);
LinkedListReport reportOf(const AStarLinkedList& search);
LinkedListReport reportOf(const AStarComplete& search);

void paintView(const AStarArray& search, PixelFrame& frame, DeviceContext& dc);
void paintView(const AStarLinkedList& search, PixelFrame& frame, DeviceContext& dc);
void paintView(const AStarComplete& search, PixelFrame& frame, DeviceContext& dc);

} // namespace wayscout

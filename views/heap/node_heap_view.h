// The views of the heap searches with node records (A* Heap, its integer twin, Best-First):
// six panels each and the report, read from the search's accessors. Each paint draws on a
// frame the prologue has prepared.
#pragma once

#include <cstdint>

#include "platform/device_context.h"
#include "platform/pixel_frame.h"
#include "search/heap/a_star_heap.h"
#include "search/heap/a_star_heap_integer.h"
#include "search/heap/best_first_search.h"
#include "views/common/search_reports.h"

namespace wayscout {

HeapAStarReport<float> reportOf(const AStarHeap& search);
HeapAStarReport<std::uint16_t> reportOf(const AStarHeapInteger& search);
BestFirstReport reportOf(const BestFirstSearch& search);

void paintView(const AStarHeap& search, PixelFrame& frame, DeviceContext& dc);
void paintView(const AStarHeapInteger& search, PixelFrame& frame, DeviceContext& dc);
void paintView(const BestFirstSearch& search, PixelFrame& frame, DeviceContext& dc);

} // namespace wayscout

// The workbench's searches as a list of types, so the micro-benchmarks and the comparison
// instantiate one template per class instead of repeating code per class. The order is
// the algorithm ids'.
#pragma once

#include "search/heap/a_star_heap.h"
#include "search/heap/a_star_heap_integer.h"
#include "search/heap/best_first_search.h"
#include "search/lists/a_star_array.h"
#include "search/lists/a_star_complete.h"
#include "search/lists/a_star_linked_list.h"
#include "search/no_closed/a_star_heap_integer_no_closed.h"
#include "search/no_closed/development_search.h"
#include "search/uninformed/breadth_first_search.h"
#include "search/uninformed/depth_first_search.h"
#include "search/uninformed/dijkstra_search.h"

namespace wayscout::compare {

// Calls visit.template operator()<Search>(id, className) for every search class.
template <class Visit> void forEachWorkbenchSearch(Visit&& visit) {
    visit.template operator()<DevelopmentSearch>(1, "DevelopmentSearch");
    visit.template operator()<AStarHeapIntegerNoClosed>(2, "AStarHeapIntegerNoClosed");
    visit.template operator()<AStarHeapInteger>(3, "AStarHeapInteger");
    visit.template operator()<AStarHeap>(4, "AStarHeap");
    visit.template operator()<AStarComplete>(5, "AStarComplete");
    visit.template operator()<AStarArray>(6, "AStarArray");
    visit.template operator()<AStarLinkedList>(7, "AStarLinkedList");
    visit.template operator()<DijkstraSearch>(8, "DijkstraSearch");
    visit.template operator()<BreadthFirstSearch>(9, "BreadthFirstSearch");
    visit.template operator()<BestFirstSearch>(10, "BestFirstSearch");
    visit.template operator()<DepthFirstSearch>(11, "DepthFirstSearch");
}

} // namespace wayscout::compare

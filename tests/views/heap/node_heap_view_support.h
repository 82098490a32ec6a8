// What the view tests of the node-heap searches add to their search tests' helpers: one
// paint of a search into a frame that holds every panel and caption.
#pragma once

#include <memory>

#include "tests/search/heap/node_heap_search_fixture.h"
#include "tests/views/common/view_test_support.h"

namespace wayscout::heap_search_test {

using view_test_support::reportOf;

// One paint into a frame large enough for every panel and caption, its calls recorded.
template <class Search> std::unique_ptr<view_test_support::Painted> paintOf(Search& search) {
    return view_test_support::paintOf(search, 1000, 620);
}

} // namespace wayscout::heap_search_test

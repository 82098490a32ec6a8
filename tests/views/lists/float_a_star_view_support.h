// What the view tests of the float A* searches add to their search tests' helpers: one paint
// of a search into a frame that holds every panel.
#pragma once

#include <memory>

#include "tests/search/lists/float_a_star_test_support.h"
#include "tests/views/common/view_test_support.h"

namespace wayscout::testing {

// One paint into a frame large enough for every panel, its calls recorded.
template <class Search> std::unique_ptr<view_test_support::Painted> paintOf(Search& search) {
    return view_test_support::paintOf(search, 800, 560);
}

} // namespace wayscout::testing

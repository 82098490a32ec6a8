// The frame the view tests of the uninformed searches paint into.
#pragma once

#include "tests/support/search_kit.h"
#include "tests/support/view_kit.h"

namespace wayscout::uninformed_view_test {

// Large enough for all six panels and the bottom captions.
inline constexpr int kFrameWidth = 780;
inline constexpr int kFrameHeight = 560;

} // namespace wayscout::uninformed_view_test

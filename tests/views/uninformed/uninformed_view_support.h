// What the view tests of the uninformed searches add to their search tests' helpers: the
// report of one paint and a panel's pixels.
#pragma once

#include <cstdint>
#include <string>

#include "platform/pixel_frame.h"
#include "platform/recording_device_context.h"
#include "views/common/panel_painter.h"
#include "views/search_view.h"

#include "tests/search/uninformed/uninformed_search_fixture.h"

namespace wayscout::testing {

// The pixel of cell (x, y) in a panel, without the unused fourth byte.
inline std::uint32_t panelPixel(const PixelFrame& frame, PanelSlot slot, int x, int y) {
    return frame.pixel(slot.left + x, slot.top + y) & 0xFFFFFFu;
}

// The statistics text, the first text a search's paint draws.
template <class Search>
std::string reportOf(Search& search, PixelFrame& frame, RecordingDeviceContext& dc) {
    paintSearch(search, &frame, dc);
    return dc.texts().at(0).text;
}

template <class Search> std::string reportOf(Search& search, PixelFrame& frame) {
    RecordingDeviceContext dc(&frame);
    return reportOf(search, frame, dc);
}

// Large enough for all six panels and the bottom captions.
inline constexpr int kFrameWidth = 780;
inline constexpr int kFrameHeight = 560;

} // namespace wayscout::testing

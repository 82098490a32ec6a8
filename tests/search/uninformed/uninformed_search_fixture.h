// Small helpers for the breadth-first, depth-first and Dijkstra tests: an open map with border
// walls, running a search to its end, reading a route's moves, the report and a panel's pixels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/pixel_frame.h"
#include "platform/recording_device_context.h"
#include "search/common/ai_agent.h"
#include "views/search_view.h"
#include "world/world.h"

#include "tests/search/common/search_test_support.h"

namespace wayscout::testing {

// Terrain `terrain` inside the border walls, labelled; the whole map one area.
inline std::unique_ptr<World> openWorld(CellIndex start, CellIndex goal, int directions,
                                        std::uint8_t terrain = 0) {
    auto world = search_test_support::openWorld(start, goal, terrain);
    world->directionCount = static_cast<std::uint8_t>(directions);
    world->iterationsPerStep = 65536;
    return world;
}

// Steps until the search ends; a few steps of 65536 iterations finish any search here.
template <class Search> void runToEnd(Search& search) {
    for (int i = 0; i < 64 && !search.isFound() && !search.isNoPath(); ++i) {
        search.step();
    }
}

using search_test_support::routeMoves;

// The cell at the end of a route from `from`.
inline CellIndex followRoute(CellIndex from, const std::vector<int>& moves) {
    static constexpr int kOffsets[8] = {-256, 1, 256, -1, -255, 257, 255, -257};
    for (int move : moves) {
        from = static_cast<CellIndex>(from + kOffsets[move]);
    }
    return from;
}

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

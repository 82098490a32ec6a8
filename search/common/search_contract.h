// The operations every search class offers, with the same meaning in each: the host holds
// the eleven instances only through this contract, and the comparison reads routes back
// through arrivalDirection alone.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "platform/device_context.h"
#include "platform/pixel_frame.h"
#include "search/common/ai_agent.h"
#include "world/world.h"

namespace wayscout {

template <class Search>
concept SearchContract = std::constructible_from<Search, World&, AiAgent&> &&
    std::has_virtual_destructor_v<Search> &&
    requires(Search& search, const Search& constSearch, AiAgent& route, PixelFrame* pixels,
             DeviceContext& dc, CellIndex cell) {
    search.declareOptions();
    search.loadSettings();
    search.syncTerrain();
    search.startSearch(route);
    search.step();
    search.paint(pixels, dc);
    { constSearch.isFound() } -> std::same_as<bool>;
    { constSearch.isNoPath() } -> std::same_as<bool>;
    { constSearch.ticks() } -> std::same_as<std::int64_t>;
    { constSearch.iterationsDone() } -> std::same_as<std::int32_t>;
    // The direction 0..7 of the move that reached a reached cell; kNoDirection (8) or
    // more where the search stored none, as at the seed.
    { constSearch.arrivalDirection(cell) } -> std::same_as<std::uint8_t>;
};

} // namespace wayscout

// The helpers every search's tests use alike: maps built in code, running a search to its
// end, a route's moves and what a paint draws (the report, the captions, panel pixels). The
// per-family support headers bring these into their own namespaces and add what differs for their
// searches.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pixel_frame.h"
#include "platform/recording_device_context.h"
#include "search/common/ai_agent.h"
#include "views/search_view.h"
#include "world/world.h"

namespace wayscout::search_test_support {

// Terrain `terrain` inside the border walls, labelled by the presearch, start and goal placed.
inline std::unique_ptr<World> openWorld(CellIndex start, CellIndex goal, std::uint8_t terrain = 0) {
    auto world = std::make_unique<World>();
    world->fillTerrain(terrain);
    world->finishMap();
    world->start = start;
    world->goal = goal;
    return world;
}

// Walls everywhere but the listed cells.
inline std::unique_ptr<World> carvedWorld(CellIndex start, CellIndex goal,
                                          const std::vector<CellIndex>& passable) {
    auto world = std::make_unique<World>();
    world->fillTerrain(kWall);
    for (CellIndex cell : passable) {
        world->cells[cell].terrain = 0;
    }
    world->finishMap();
    world->start = start;
    world->goal = goal;
    return world;
}

// Steps until the search ends; returns the steps taken.
template <class Search> int runToEnd(Search& search) {
    int steps = 0;
    while (!search.isFound() && !search.isNoPath() && steps < 1'000'000) {
        search.step();
        ++steps;
    }
    return steps;
}

inline std::vector<int> routeMoves(const AiAgent& route) {
    std::vector<int> moves;
    for (int i = 0; i < route.routeLength; ++i) {
        moves.push_back(route.routeSteps[static_cast<std::size_t>(route.routeStart + i)]);
    }
    return moves;
}

// The statistics block: the one right-aligned text of a paint.
inline std::string reportOf(const RecordingDeviceContext& dc) {
    for (const auto& entry : dc.texts()) {
        if (entry.align == TextAlign::Right) {
            return entry.text;
        }
    }
    return {};
}

// One paint into a frame large enough for every panel of the search, its calls recorded.
struct Painted {
    Painted(int width, int height) : frame(width, height), dc(&frame) {}

    PixelFrame frame;
    RecordingDeviceContext dc;

    std::string report() const { return reportOf(dc); }
    std::vector<std::string> captions() const {
        std::vector<std::string> result;
        for (const auto& entry : dc.texts()) {
            if (entry.align == TextAlign::Centre) {
                result.push_back(entry.text);
            }
        }
        return result;
    }
    std::uint32_t pixel(int panelLeft, int panelTop, CellIndex cell) const {
        return frame.pixel(panelLeft + cellX(cell), panelTop + cellY(cell));
    }
    std::uint32_t pixel(PanelSlot slot, CellIndex cell) const {
        return pixel(slot.left, slot.top, cell);
    }
};

template <class Search>
std::unique_ptr<Painted> paintOf(Search& search, int frameWidth, int frameHeight) {
    auto painted = std::make_unique<Painted>(frameWidth, frameHeight);
    paintSearch(search, &painted->frame, painted->dc);
    return painted;
}

} // namespace wayscout::search_test_support

// Helpers for the float A* search tests: worlds built in code, running a search to its end,
// and what a paint draws (the right-aligned report, the captions, panel pixels).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/pixel_frame.h"
#include "platform/recording_device_context.h"
#include "search/ai_agent.h"
#include "world/world.h"

namespace wayscout::testing {

// Terrain 0 inside the border walls, labelled, with start and goal placed.
inline std::unique_ptr<World> openWorld(CellIndex start, CellIndex goal) {
    auto world = std::make_unique<World>();
    world->fillTerrain(0);
    world->finishMap();
    world->start = start;
    world->goal = goal;
    return world;
}

// Walls everywhere but the listed cells.
inline std::unique_ptr<World> corridorWorld(const std::vector<CellIndex>& freeCells,
                                            CellIndex start, CellIndex goal) {
    auto world = std::make_unique<World>();
    world->fillTerrain(kWall);
    for (CellIndex cell : freeCells) {
        world->cells[cell].terrain = 0;
    }
    world->finishMap();
    world->start = start;
    world->goal = goal;
    return world;
}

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

// One paint into a frame large enough for every panel, its calls recorded.
struct Painted {
    PixelFrame frame{800, 560};
    RecordingDeviceContext dc{&frame};

    std::string report() const {
        for (const auto& entry : dc.texts()) {
            if (entry.align == TextAlign::Right) {
                return entry.text;
            }
        }
        return {};
    }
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
};

template <class Search> std::unique_ptr<Painted> paintOf(Search& search) {
    auto painted = std::make_unique<Painted>();
    search.paint(&painted->frame, painted->dc);
    return painted;
}

} // namespace wayscout::testing

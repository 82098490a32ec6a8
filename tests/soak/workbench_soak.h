// A long seeded run of the whole workbench without its window: the Workbench on a fake
// platform takes thousands of random events (SoakEventSource) and after every one the soak
// checks what must always hold:
//   - no search is both found and without a path, and A* Complete's open and closed counts
//     add up to its node count;
//   - every route record's moves run to its end (routeStart + routeLength = 2048);
//   - a route the selected search has just written is sound (route_check.h), unless Draw
//     Mode edited the terrain since the search last started on synchronised terrain, or
//     the border is open (Draw Mode's big brush paints it, and a search may then leave the
//     grid on one side and come back on the other);
//   - the title parses and shows the World's and the host's state (title_check.h);
//   - after every map load, generator or preset the map invariants hold (map_invariants.h);
//   - a map saved into a writable file loads back to the same terrain;
//   - every event returns (EventWatchdog).
// File dialogs are answered from a folder of the soak's own, so quitting, help and About
// only reach the fake, and opening or saving touches nothing outside that folder.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/app/fake_shell_platform.h"
#include "tests/soak/soak_event_source.h"

namespace wayscout {

class Workbench;

struct SoakOptions {
    std::int64_t events = 20000;
    std::uint64_t seed = 1;
    unsigned watchdogSeconds = 120;
    std::int64_t progressEvery = 0; // print a progress line every so many events; 0: never
};

struct SoakSummary {
    std::int64_t events = 0;
    std::int64_t ticks = 0;
    std::int64_t paints = 0;
    std::int64_t commands = 0;
    std::int64_t keys = 0;
    std::int64_t mouseEvents = 0;
    std::int64_t strokes = 0;
    std::int64_t routesToTheGoal = 0;
    std::int64_t wrappedRoutes = 0;
    std::int64_t routesOnEditedTerrain = 0; // not checked
    std::int64_t mapsChecked = 0;
    std::int64_t savesReloaded = 0;
    double slowestEventMs = 0.0;
    std::string slowestEvent;
};

class WorkbenchSoak {
public:
    explicit WorkbenchSoak(const SoakOptions& options);
    ~WorkbenchSoak();

    WorkbenchSoak(const WorkbenchSoak&) = delete;
    WorkbenchSoak& operator=(const WorkbenchSoak&) = delete;

    // Runs every event; the fault that stopped the run with the events that led to it, or an
    // empty string.
    std::string run();
    const SoakSummary& summary() const { return summary_; }

private:
    struct RouteFingerprint {
        int record = -1;
        std::uint16_t routeStart = 0;
        std::uint16_t routeLength = 0;
        std::uint16_t start = 0;
        std::uint16_t goal = 0;
        std::uint64_t moves = 0;
        friend bool operator==(const RouteFingerprint&, const RouteFingerprint&) = default;
    };
    // What an event is about to do, learned before it runs.
    struct EventEffect {
        bool changesMap = false;
        bool savesMap = false;
        bool editsTerrain = false;        // a Draw Mode stroke, or a border put back
        bool restartsOnSyncedMap = false; // the selected search copies the terrain and starts
    };

    void apply(const SoakEvent& event);
    bool& buttonHeld(MouseButton button);
    EventEffect effectOf(const SoakEvent& event) const;
    std::string answerPath(const SoakEvent& event);
    std::string checkAfter(const SoakEvent& event, const EventEffect& effect, int agentBefore);
    std::string checkSearches() const;
    std::string checkNewRoute(const SoakEvent& event, int agentBefore);
    std::string checkRouteOf(int record);
    std::string checkTitle(const std::string& title) const;
    std::string checkSavedMap();

    SoakOptions options_;
    SoakEventSource events_;
    std::filesystem::path folder_;
    FakeShellPlatform platform_;
    std::unique_ptr<Workbench> bench_;
    RouteFingerprint lastVerified_;
    std::string lastPaintTitle_;
    // Edited since the selected search last started on synchronised terrain.
    bool terrainEdited_ = false;
    // The buttons the soak's presses hold down, which its moves report as a window would.
    HeldButtons held_;
    SoakSummary summary_;
    // The events before the current one, oldest first, for the report of a fault.
    std::deque<std::string> recentEvents_;
};

} // namespace wayscout

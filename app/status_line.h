// The status of every paint as a value: the title bar text, each menu item's check mark,
// enabled state and replaced label, and which window icon to show. The shell applies it
// before the frame is drawn, so title, menu and icon are as fresh as the picture.
//
// Menu items are addressed by their command ids. The menu changes come as one list in the
// order they are made, each entry changing one thing of one item, since some items are
// checked, relabelled and enabled by separate rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command_ids.h"
#include "display/workbench_defaults.h"
#include "host/algorithm_catalog.h"

namespace wayscout {

class SearchHost;
class World;

// The shell's flags the status shows.
struct ShellFlags {
    bool running = true;
    bool drawMode = false;
    bool presearchView = false;
    bool zoomX2 = false;
    std::int32_t timerIntervalMs = kStartUpTimerIntervalMs;
};

// What the status reads of the search host.
struct HostStatus {
    AlgorithmId algorithmId = kStartUpAlgorithmId;
    int agentIndex = 0;
    std::int64_t accumulatedTicks = 0;
    bool gameMode = false;
    bool routingView = false;
    bool finished = false;
};

struct MenuItemState {
    CommandId commandId{};
    std::optional<bool> checked;
    std::optional<bool> enabled;
    std::optional<std::string> label;

    friend bool operator==(const MenuItemState&, const MenuItemState&) = default;
};

struct StatusLine {
    std::string title;
    std::vector<MenuItemState> items;
    bool runningIcon = true;
};

// What the status shows of the host as it is now.
HostStatus readHostStatus(const SearchHost& host);

// The status of the current paint, from the World, the host and the shell's flags.
StatusLine composeStatus(const World& world, const HostStatus& host, const ShellFlags& shell);

} // namespace wayscout

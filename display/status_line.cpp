#include "display/status_line.h"

#include <array>
#include <bit>
#include <cinttypes>
#include <cstdio>
#include <utility>

#include "platform/perf_counter.h"

namespace wayscout {

namespace {

// (command id, the value that puts the check mark on it)
template <class Value, std::size_t N> using ItemValues = std::array<std::pair<int, Value>, N>;

constexpr ItemValues<int, 13> kAlgorithmItems{{{32866, 1},
                                               {32819, 2},
                                               {32915, 3},
                                               {32914, 4},
                                               {32869, 5},
                                               {32863, 7},
                                               {32857, 6},
                                               {32820, 8},
                                               {32932, 9},
                                               {32931, 10},
                                               {32933, 11},
                                               {32864, 13},
                                               {32910, 14}}};
constexpr ItemValues<std::int32_t, 5> kTimerItems{
    {{32921, 10000}, {32776, 1000}, {32775, 100}, {32774, 33}, {32772, 17}}};
constexpr ItemValues<std::uint32_t, 4> kSchemeItems{
    {{32816, 0}, {32817, 1}, {32818, 2}, {32884, 3}}};
constexpr ItemValues<float, 3> kFixedMedianItems{{{32871, 1.0f}, {32872, 8.0f}, {32875, 16.0f}}};
constexpr int kAutoMedianItem = 32874;
constexpr std::array<int, 4> kMedianItems{32871, 32872, 32875, kAutoMedianItem};
constexpr ItemValues<std::uint8_t, 2> kDirectionItems{{{32790, 4}, {32791, 8}}};
constexpr ItemValues<std::int32_t, 6> kBudgetItems{
    {{32800, 1}, {32801, 10}, {32802, 100}, {32803, 1000}, {32808, 10000}, {32853, 65536}}};
constexpr ItemValues<float, 9> kUniformCostItems{{{32839, 0.0f},
                                                  {32797, 0.5f},
                                                  {32798, 0.25f},
                                                  {32799, 0.125f},
                                                  {32810, 1.0f},
                                                  {32838, 2.0f},
                                                  {32928, 4.0f},
                                                  {32927, 8.0f},
                                                  {32870, 16.0f}}};
constexpr int kCostByTerrainItem = 32784;
constexpr ItemValues<std::uint16_t, 4> kDistanceItems{
    {{32868, 0}, {32786, 1}, {32788, 2}, {32807, 3}}};
constexpr ItemValues<float, 2> kDiagonalItems{{{32841, 1.0f}, {32842, kDiagonalCost14}}};
constexpr std::array<int, 4> kDistanceEnableOrder{32788, 32786, 32868, 32807};
constexpr int kPresearchItem = 32922;
constexpr int kPresearchViewItem = 32923;
constexpr int kPauseItem = 32824;
constexpr int kDrawModeItem = 32849;
constexpr int kZoomItem = 32836;
constexpr int kGameModeItem = 32894;
constexpr int kRoutingViewItem = 32934;

bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

double ticksToMs(std::int64_t ticks, std::int64_t frequency) {
    return static_cast<double>(ticks) / static_cast<double>(frequency) * 1000.0;
}

class MenuStates {
public:
    explicit MenuStates(std::vector<MenuItemState>& items) : items_(items) {}

    void check(int id, bool on) { items_.push_back({id, on, std::nullopt, std::nullopt}); }
    void enable(int id, bool on) { items_.push_back({id, std::nullopt, on, std::nullopt}); }
    void label(int id, std::string text) {
        items_.push_back({id, std::nullopt, std::nullopt, std::move(text)});
    }

    template <class Value, std::size_t N, class Current>
    void checkWhereEqual(const ItemValues<Value, N>& items, Current current) {
        for (const auto& [id, value] : items) {
            check(id, current == value);
        }
    }

private:
    std::vector<MenuItemState>& items_;
};

std::string formatTitle(const World& world, const HostStatus& host, const ShellFlags& shell) {
    const std::int64_t frequency = queryPerformanceFrequency();
    const double searchMs = ticksToMs(world.elapsedTicks, frequency);
    const double hostMs = ticksToMs(host.accumulatedTicks, frequency);
    char text[512];
    std::snprintf(text, sizeof text,
                  "%s  -  AI %d  -  Frame %d  -  Elapsed %f ms - Clock %" PRId64
                  " (Elapsed %f ms - Clock %" PRId64 ") %s %s",
                  kWindowTitle, host.agentIndex, world.iterationsDone, searchMs, world.elapsedTicks,
                  hostMs, host.accumulatedTicks, shell.running ? "" : " [PAUSED] ",
                  host.finished ? " [DONE] " : "");
    return text;
}

} // namespace

StatusLine composeStatus(const World& world, const HostStatus& host, const ShellFlags& shell) {
    StatusLine status;
    status.title = formatTitle(world, host, shell);
    status.runningIcon = shell.running;

    MenuStates menu(status.items);
    menu.checkWhereEqual(kAlgorithmItems, host.algorithmId);
    menu.check(kPresearchItem, world.presearchEnabled != 0);
    menu.check(kPresearchViewItem, shell.presearchView);
    menu.check(kPauseItem, !shell.running);
    menu.check(kDrawModeItem, shell.drawMode);
    menu.check(kZoomItem, shell.zoomX2);
    menu.check(kGameModeItem, host.gameMode);
    menu.check(kRoutingViewItem, host.routingView);
    menu.checkWhereEqual(kTimerItems, shell.timerIntervalMs);
    menu.checkWhereEqual(kSchemeItems, world.colourScheme);
    for (const auto& [id, value] : kFixedMedianItems) {
        menu.check(id, sameBits(world.medianTerrainCost, value));
    }
    menu.check(kAutoMedianItem, world.medianTerrainCost == world.meanTerrainCost);

    char label[64];
    std::snprintf(label, sizeof label, "Auto (%f)", static_cast<double>(world.meanTerrainCost));
    menu.label(kAutoMedianItem, label);
    std::snprintf(label, sizeof label, "Game Mode (%d AIs - WARNING)", kAgentCount);
    menu.label(kGameModeItem, label);

    for (const int id : kMedianItems) {
        menu.enable(id, world.costByTerrain == 1);
    }
    menu.checkWhereEqual(kDirectionItems, world.directionCount);
    menu.checkWhereEqual(kBudgetItems, world.iterationsPerStep);
    for (const auto& [id, value] : kUniformCostItems) {
        menu.check(id, world.costByTerrain == 0 && world.uniformCost == value);
    }
    menu.check(kCostByTerrainItem, world.costByTerrain == 1);
    menu.checkWhereEqual(kDistanceItems, world.distanceMethod);
    for (const auto& [id, value] : kDiagonalItems) {
        menu.check(id, sameBits(world.diagonalCost, value));
    }
    for (const auto& [id, value] : kUniformCostItems) {
        menu.enable(id, world.uniformCostApplies != 0);
    }
    menu.enable(kCostByTerrainItem, world.terrainCostApplies != 0);
    const bool diagonalCostApplies =
        (world.terrainCostApplies != 0 || world.uniformCostApplies != 0) &&
        world.directionCount == 8;
    for (const auto& [id, value] : kDiagonalItems) {
        menu.enable(id, diagonalCostApplies);
    }
    for (const int id : kDistanceEnableOrder) {
        menu.enable(id, world.distanceMethodApplies != 0);
    }
    for (const auto& [id, value] : kDirectionItems) {
        menu.enable(id, world.directionsApply != 0);
    }
    return status;
}

StatusLine updateStatus(const World& world, const SearchHost& host, const ShellFlags& shell) {
    const HostStatus status{host.algorithmId(), host.agentIndex(),  host.accumulatedTicks(),
                            host.gameMode(),    host.routingView(), host.isFinished()};
    return composeStatus(world, status, shell);
}

} // namespace wayscout

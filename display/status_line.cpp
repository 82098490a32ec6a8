#include "display/status_line.h"

#include <array>
#include <bit>
#include <cinttypes>
#include <cstdio>
#include <utility>

#include "display/command_ids.h"
#include "host/search_host.h"
#include "platform/perf_counter.h"
#include "world/world.h"

namespace wayscout {

namespace {

// (command id, the value that puts the check mark on it)
template <class Value, std::size_t N> using ItemValues = std::array<std::pair<int, Value>, N>;

constexpr ItemValues<int, 13> kAlgorithmItems{{{cmd::kDevelopment, 1},
                                               {cmd::kAStarHeapIntegerNoClosed, 2},
                                               {cmd::kAStarHeapInteger, 3},
                                               {cmd::kAStarHeap, 4},
                                               {cmd::kAStarComplete, 5},
                                               {cmd::kAStarLinkedList, 7},
                                               {cmd::kAStarArray, 6},
                                               {cmd::kDijkstra, 8},
                                               {cmd::kBreadthFirstSearch, 9},
                                               {cmd::kBestFirstSearch, 10},
                                               {cmd::kDepthFirstSearch, 11},
                                               {cmd::kDStar, 13},
                                               {cmd::kRandHandRule, 14}}};
constexpr ItemValues<std::int32_t, 5> kTimerItems{{{cmd::kTenSecondsPerFrame, 10000},
                                                   {cmd::kFrameRate1, 1000},
                                                   {cmd::kFrameRate10, 100},
                                                   {cmd::kFrameRate30, 33},
                                                   {cmd::kFrameRate60, 17}}};
constexpr ItemValues<std::uint32_t, 4> kSchemeItems{{{cmd::kSchemeWhite, 0},
                                                     {cmd::kSchemeBlack, 1},
                                                     {cmd::kSchemeGray, 2},
                                                     {cmd::kSchemePaper, 3}}};
constexpr ItemValues<float, 3> kFixedMedianItems{
    {{cmd::kMedianCost1, 1.0f}, {cmd::kMedianCost8, 8.0f}, {cmd::kMedianCost16, 16.0f}}};
constexpr std::array<int, 4> kMedianItems{cmd::kMedianCost1, cmd::kMedianCost8, cmd::kMedianCost16,
                                          cmd::kMedianCostAuto};
constexpr ItemValues<std::uint8_t, 2> kDirectionItems{
    {{cmd::kFourDirections, 4}, {cmd::kEightDirections, 8}}};
constexpr ItemValues<std::int32_t, 6> kBudgetItems{{{cmd::kBudget1, 1},
                                                    {cmd::kBudget10, 10},
                                                    {cmd::kBudget100, 100},
                                                    {cmd::kBudget1000, 1000},
                                                    {cmd::kBudget10000, 10000},
                                                    {cmd::kBudgetEntireMap, kEntireMapBudget}}};
constexpr ItemValues<float, 9> kUniformCostItems{{{cmd::kUniformCost0, 0.0f},
                                                  {cmd::kUniformCostHalf, 0.5f},
                                                  {cmd::kUniformCostQuarter, 0.25f},
                                                  {cmd::kUniformCostEighth, 0.125f},
                                                  {cmd::kUniformCost1, 1.0f},
                                                  {cmd::kUniformCost2, 2.0f},
                                                  {cmd::kUniformCost4, 4.0f},
                                                  {cmd::kUniformCost8, 8.0f},
                                                  {cmd::kUniformCost16, 16.0f}}};
constexpr ItemValues<DistanceMethod, 4> kDistanceItems{
    {{cmd::kManhattan, DistanceMethod::kManhattan},
     {cmd::kDiagonalDistance, DistanceMethod::kDiagonal},
     {cmd::kPythagoras, DistanceMethod::kPythagoras},
     {cmd::kSimplePythagoras, DistanceMethod::kSimplePythagoras}}};
constexpr ItemValues<float, 2> kDiagonalItems{
    {{cmd::kDiagonalCostOne, 1.0f}, {cmd::kDiagonalCostOnePointFour, kDiagonalCost14}}};
constexpr std::array<int, 4> kDistanceEnableOrder{cmd::kPythagoras, cmd::kDiagonalDistance,
                                                  cmd::kManhattan, cmd::kSimplePythagoras};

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
    menu.check(cmd::kPresearch, world.presearchEnabled);
    menu.check(cmd::kPresearchView, shell.presearchView);
    menu.check(cmd::kPause, !shell.running);
    menu.check(cmd::kDrawMode, shell.drawMode);
    menu.check(cmd::kZoom, shell.zoomX2);
    menu.check(cmd::kGameMode, host.gameMode);
    menu.check(cmd::kRoutingView, host.routingView);
    menu.checkWhereEqual(kTimerItems, shell.timerIntervalMs);
    menu.checkWhereEqual(kSchemeItems, world.colourScheme);
    for (const auto& [id, value] : kFixedMedianItems) {
        menu.check(id, sameBits(world.medianTerrainCost, value));
    }
    menu.check(cmd::kMedianCostAuto, world.medianTerrainCost == world.meanTerrainCost);

    char label[64];
    std::snprintf(label, sizeof label, "Auto (%f)", static_cast<double>(world.meanTerrainCost));
    menu.label(cmd::kMedianCostAuto, label);
    std::snprintf(label, sizeof label, "Game Mode (%d AIs - WARNING)", kAgentCount);
    menu.label(cmd::kGameMode, label);

    for (const int id : kMedianItems) {
        menu.enable(id, world.costByTerrain);
    }
    menu.checkWhereEqual(kDirectionItems, world.directionCount);
    menu.checkWhereEqual(kBudgetItems, world.iterationsPerStep);
    for (const auto& [id, value] : kUniformCostItems) {
        menu.check(id, !world.costByTerrain && world.uniformCost == value);
    }
    menu.check(cmd::kCostByTerrain, world.costByTerrain);
    menu.checkWhereEqual(kDistanceItems, world.distanceMethod);
    for (const auto& [id, value] : kDiagonalItems) {
        menu.check(id, sameBits(world.diagonalCost, value));
    }
    for (const auto& [id, value] : kUniformCostItems) {
        menu.enable(id, world.uniformCostApplies);
    }
    menu.enable(cmd::kCostByTerrain, world.terrainCostApplies);
    const bool diagonalCostApplies =
        (world.terrainCostApplies || world.uniformCostApplies) && world.directionCount == 8;
    for (const auto& [id, value] : kDiagonalItems) {
        menu.enable(id, diagonalCostApplies);
    }
    for (const int id : kDistanceEnableOrder) {
        menu.enable(id, world.distanceMethodApplies);
    }
    for (const auto& [id, value] : kDirectionItems) {
        menu.enable(id, world.directionsApply);
    }
    return status;
}

HostStatus readHostStatus(const SearchHost& host) {
    return HostStatus{host.algorithmId(), host.agentIndex(),  host.accumulatedTicks(),
                      host.gameMode(),    host.routingView(), host.isFinished()};
}

} // namespace wayscout

#include "display/status_line.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/command_ids.h"
#include "host/search_host.h"
#include "tests/case_name.h"
#include "world/random_sequence.h"
#include "world/world.h"

namespace wayscout {
namespace {

// The final state of each item after the entries are applied in order.
struct ItemView {
    std::optional<bool> checked;
    std::optional<bool> enabled;
    std::optional<std::string> label;
};

std::map<int, ItemView> applied(const StatusLine& status) {
    std::map<int, ItemView> items;
    for (const MenuItemState& entry : status.items) {
        ItemView& item = items[entry.commandId];
        if (entry.checked) {
            item.checked = entry.checked;
        }
        if (entry.enabled) {
            item.enabled = entry.enabled;
        }
        if (entry.label) {
            item.label = entry.label;
        }
    }
    return items;
}

std::vector<int> checkedAmong(const std::map<int, ItemView>& items, const std::vector<int>& ids) {
    std::vector<int> result;
    for (const int id : ids) {
        if (items.at(id).checked.value()) {
            result.push_back(id);
        }
    }
    return result;
}

const std::vector<int> kAlgorithmIds{cmd::kDevelopment,        cmd::kAStarHeapIntegerNoClosed,
                                     cmd::kAStarHeapInteger,   cmd::kAStarHeap,
                                     cmd::kAStarComplete,      cmd::kAStarLinkedList,
                                     cmd::kAStarArray,         cmd::kDijkstra,
                                     cmd::kBreadthFirstSearch, cmd::kBestFirstSearch,
                                     cmd::kDepthFirstSearch,   cmd::kDStar,
                                     cmd::kRandHandRule};
const std::vector<int> kUniformIds{
    cmd::kUniformCost0,      cmd::kUniformCostHalf, cmd::kUniformCostQuarter,
    cmd::kUniformCostEighth, cmd::kUniformCost1,    cmd::kUniformCost2,
    cmd::kUniformCost4,      cmd::kUniformCost8,    cmd::kUniformCost16};
const std::vector<int> kMedianIds{cmd::kMedianCost1, cmd::kMedianCost8, cmd::kMedianCost16,
                                  cmd::kMedianCostAuto};
const std::vector<int> kDiagonalIds{cmd::kDiagonalCostOne, cmd::kDiagonalCostOnePointFour};
const std::vector<int> kDistanceIds{cmd::kManhattan, cmd::kDiagonalDistance, cmd::kPythagoras,
                                    cmd::kSimplePythagoras};
const std::vector<int> kDirectionIds{cmd::kFourDirections, cmd::kEightDirections};

// --- title ---

struct TitleCase {
    const char* name;
    bool running;
    bool finished;
    std::string ending;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << "running " << c.running << " finished " << c.finished;
}

class TitleEndingTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleEndingTest, EndsWithThePauseAndDoneMarks) {
    const TitleCase& c = GetParam();
    World world;
    HostStatus host;
    host.finished = c.finished;
    ShellFlags shell;
    shell.running = c.running;
    const std::string title = composeStatus(world, host, shell).title;
    const std::string expected = "Clock 0)" + c.ending;
    ASSERT_GE(title.size(), expected.size());
    EXPECT_EQ(title.substr(title.size() - expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(States, TitleEndingTest,
                         ::testing::Values(TitleCase{"Running", true, false, "  "},
                                           TitleCase{"Paused", false, false, "  [PAUSED]  "},
                                           TitleCase{"Done", true, true, "   [DONE] "},
                                           TitleCase{"PausedAndDone", false, true,
                                                     "  [PAUSED]   [DONE] "}),
                         CaseName{});

TEST(StatusTitle, ShowsTheIterationsAndBothTimesInMilliseconds) {
    World world;
    world.iterationsDone = 1234;
    world.elapsedTicks = 1500000; // the counter runs at 1e9 ticks per second
    HostStatus host;
    host.agentIndex = 37;
    host.gameMode = true;
    host.accumulatedTicks = 987654321;
    EXPECT_EQ(composeStatus(world, host, ShellFlags{}).title,
              "Wayscout 2D v1.23 FINAL  -  AI 37  -  Frame 1234  -  Elapsed 1.500000 ms - "
              "Clock 1500000 (Elapsed 987.654321 ms - Clock 987654321)  ");
}

TEST(StatusTitle, BeforeAnySearchShowsZeroTimes) {
    World world;
    EXPECT_EQ(composeStatus(world, HostStatus{}, ShellFlags{}).title,
              "Wayscout 2D v1.23 FINAL  -  AI 0  -  Frame 0  -  Elapsed 0.000000 ms - Clock 0 "
              "(Elapsed 0.000000 ms - Clock 0)  ");
}

TEST(StatusTitle, AFinishedGameModeRunShowsAgent500AndDone) {
    World world;
    HostStatus host;
    host.gameMode = true;
    host.agentIndex = 500;
    host.finished = true;
    const std::string title = composeStatus(world, host, ShellFlags{}).title;
    EXPECT_NE(title.find("  -  AI 500  -  "), std::string::npos);
    EXPECT_EQ(title.substr(title.size() - 8), " [DONE] ");
}

TEST(StatusIcon, FollowsTheRunningFlag) {
    World world;
    ShellFlags shell;
    EXPECT_TRUE(composeStatus(world, HostStatus{}, shell).runningIcon);
    shell.running = false;
    EXPECT_FALSE(composeStatus(world, HostStatus{}, shell).runningIcon);
}

// --- menu ---

TEST(StatusMenu, ChangesTheItemsInTheirFixedOrder) {
    World world;
    const StatusLine status = composeStatus(world, HostStatus{}, ShellFlags{});
    std::vector<std::pair<int, char>> order;
    for (const MenuItemState& entry : status.items) {
        const int kinds =
            entry.checked.has_value() + entry.enabled.has_value() + entry.label.has_value();
        ASSERT_EQ(kinds, 1) << entry.commandId;
        order.emplace_back(entry.commandId, entry.checked ? 'c' : entry.enabled ? 'e' : 'l');
    }
    const std::vector<std::pair<int, char>> expected{{cmd::kDevelopment, 'c'},
                                                     {cmd::kAStarHeapIntegerNoClosed, 'c'},
                                                     {cmd::kAStarHeapInteger, 'c'},
                                                     {cmd::kAStarHeap, 'c'},
                                                     {cmd::kAStarComplete, 'c'},
                                                     {cmd::kAStarLinkedList, 'c'},
                                                     {cmd::kAStarArray, 'c'},
                                                     {cmd::kDijkstra, 'c'},
                                                     {cmd::kBreadthFirstSearch, 'c'},
                                                     {cmd::kBestFirstSearch, 'c'},
                                                     {cmd::kDepthFirstSearch, 'c'},
                                                     {cmd::kDStar, 'c'},
                                                     {cmd::kRandHandRule, 'c'},
                                                     {cmd::kPresearch, 'c'},
                                                     {cmd::kPresearchView, 'c'},
                                                     {cmd::kPause, 'c'},
                                                     {cmd::kDrawMode, 'c'},
                                                     {cmd::kZoom, 'c'},
                                                     {cmd::kGameMode, 'c'},
                                                     {cmd::kRoutingView, 'c'},
                                                     {cmd::kTenSecondsPerFrame, 'c'},
                                                     {cmd::kFrameRate1, 'c'},
                                                     {cmd::kFrameRate10, 'c'},
                                                     {cmd::kFrameRate30, 'c'},
                                                     {cmd::kFrameRate60, 'c'},
                                                     {cmd::kSchemeWhite, 'c'},
                                                     {cmd::kSchemeBlack, 'c'},
                                                     {cmd::kSchemeGray, 'c'},
                                                     {cmd::kSchemePaper, 'c'},
                                                     {cmd::kMedianCost1, 'c'},
                                                     {cmd::kMedianCost8, 'c'},
                                                     {cmd::kMedianCost16, 'c'},
                                                     {cmd::kMedianCostAuto, 'c'},
                                                     {cmd::kMedianCostAuto, 'l'},
                                                     {cmd::kGameMode, 'l'},
                                                     {cmd::kMedianCost1, 'e'},
                                                     {cmd::kMedianCost8, 'e'},
                                                     {cmd::kMedianCost16, 'e'},
                                                     {cmd::kMedianCostAuto, 'e'},
                                                     {cmd::kFourDirections, 'c'},
                                                     {cmd::kEightDirections, 'c'},
                                                     {cmd::kBudget1, 'c'},
                                                     {cmd::kBudget10, 'c'},
                                                     {cmd::kBudget100, 'c'},
                                                     {cmd::kBudget1000, 'c'},
                                                     {cmd::kBudget10000, 'c'},
                                                     {cmd::kBudgetEntireMap, 'c'},
                                                     {cmd::kUniformCost0, 'c'},
                                                     {cmd::kUniformCostHalf, 'c'},
                                                     {cmd::kUniformCostQuarter, 'c'},
                                                     {cmd::kUniformCostEighth, 'c'},
                                                     {cmd::kUniformCost1, 'c'},
                                                     {cmd::kUniformCost2, 'c'},
                                                     {cmd::kUniformCost4, 'c'},
                                                     {cmd::kUniformCost8, 'c'},
                                                     {cmd::kUniformCost16, 'c'},
                                                     {cmd::kCostByTerrain, 'c'},
                                                     {cmd::kManhattan, 'c'},
                                                     {cmd::kDiagonalDistance, 'c'},
                                                     {cmd::kPythagoras, 'c'},
                                                     {cmd::kSimplePythagoras, 'c'},
                                                     {cmd::kDiagonalCostOne, 'c'},
                                                     {cmd::kDiagonalCostOnePointFour, 'c'},
                                                     {cmd::kUniformCost0, 'e'},
                                                     {cmd::kUniformCostHalf, 'e'},
                                                     {cmd::kUniformCostQuarter, 'e'},
                                                     {cmd::kUniformCostEighth, 'e'},
                                                     {cmd::kUniformCost1, 'e'},
                                                     {cmd::kUniformCost2, 'e'},
                                                     {cmd::kUniformCost4, 'e'},
                                                     {cmd::kUniformCost8, 'e'},
                                                     {cmd::kUniformCost16, 'e'},
                                                     {cmd::kCostByTerrain, 'e'},
                                                     {cmd::kDiagonalCostOne, 'e'},
                                                     {cmd::kDiagonalCostOnePointFour, 'e'},
                                                     {cmd::kPythagoras, 'e'},
                                                     {cmd::kDiagonalDistance, 'e'},
                                                     {cmd::kManhattan, 'e'},
                                                     {cmd::kSimplePythagoras, 'e'},
                                                     {cmd::kFourDirections, 'e'},
                                                     {cmd::kEightDirections, 'e'}};
    EXPECT_EQ(order, expected);
}

TEST(StatusMenu, ChecksTheSelectedAlgorithmOnly) {
    const std::vector<int> ids{1, 2, 3, 4, 5, 7, 6, 8, 9, 10, 11, 13, 14};
    World world;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        HostStatus host;
        host.algorithmId = ids[i];
        const auto items = applied(composeStatus(world, host, ShellFlags{}));
        EXPECT_EQ(checkedAmong(items, kAlgorithmIds), std::vector<int>{kAlgorithmIds[i]}) << ids[i];
    }
    HostStatus unanswered;
    unanswered.algorithmId = 12;
    EXPECT_TRUE(checkedAmong(applied(composeStatus(world, unanswered, ShellFlags{})), kAlgorithmIds)
                    .empty());
}

TEST(StatusMenu, ReplacesTheAutoAndGameModeLabels) {
    World world;
    world.meanTerrainCost = 5.25f;
    const auto items = applied(composeStatus(world, HostStatus{}, ShellFlags{}));
    EXPECT_EQ(items.at(cmd::kMedianCostAuto).label, "Auto (5.250000)");
    EXPECT_EQ(items.at(cmd::kGameMode).label, "Game Mode (500 AIs - WARNING)");
}

TEST(StatusMenu, ChecksTheFlagItems) {
    World world;
    world.presearchEnabled = 0;
    HostStatus host;
    host.gameMode = true;
    ShellFlags shell;
    shell.presearchView = true;
    shell.zoomX2 = true;
    auto items = applied(composeStatus(world, host, shell));
    EXPECT_FALSE(*items.at(cmd::kPresearch).checked);
    EXPECT_TRUE(*items.at(cmd::kPresearchView).checked);
    EXPECT_FALSE(*items.at(cmd::kPause).checked);
    EXPECT_FALSE(*items.at(cmd::kDrawMode).checked);
    EXPECT_TRUE(*items.at(cmd::kZoom).checked);
    EXPECT_TRUE(*items.at(cmd::kGameMode).checked);
    EXPECT_FALSE(*items.at(cmd::kRoutingView).checked);

    world.presearchEnabled = 1;
    host = HostStatus{};
    host.routingView = true;
    shell = ShellFlags{};
    shell.running = false;
    shell.drawMode = true;
    items = applied(composeStatus(world, host, shell));
    EXPECT_TRUE(*items.at(cmd::kPresearch).checked);
    EXPECT_FALSE(*items.at(cmd::kPresearchView).checked);
    EXPECT_TRUE(*items.at(cmd::kPause).checked);
    EXPECT_TRUE(*items.at(cmd::kDrawMode).checked);
    EXPECT_FALSE(*items.at(cmd::kZoom).checked);
    EXPECT_FALSE(*items.at(cmd::kGameMode).checked);
    EXPECT_TRUE(*items.at(cmd::kRoutingView).checked);
}

// One setting of a group of exclusive items and the item that carries the check mark.
struct GroupCase {
    const char* name;
    void (*set)(World&, ShellFlags&);
    std::vector<int> group;
    std::vector<int> checked;
};

void PrintTo(const GroupCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckGroupTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(CheckGroupTest, ChecksTheItemOfTheCurrentValue) {
    const GroupCase& c = GetParam();
    World world;
    ShellFlags shell;
    c.set(world, shell);
    EXPECT_EQ(checkedAmong(applied(composeStatus(world, HostStatus{}, shell)), c.group), c.checked);
}

const std::vector<int> kTimerIds{cmd::kTenSecondsPerFrame, cmd::kFrameRate1, cmd::kFrameRate10,
                                 cmd::kFrameRate30, cmd::kFrameRate60};
const std::vector<int> kSchemeIds{cmd::kSchemeWhite, cmd::kSchemeBlack, cmd::kSchemeGray,
                                  cmd::kSchemePaper};
const std::vector<int> kBudgetIds{cmd::kBudget1,    cmd::kBudget10,    cmd::kBudget100,
                                  cmd::kBudget1000, cmd::kBudget10000, cmd::kBudgetEntireMap};

INSTANTIATE_TEST_SUITE_P(
    Settings, CheckGroupTest,
    ::testing::Values(
        GroupCase{"timer17",
                  [](World&, ShellFlags& s) { s.timerIntervalMs = 17; },
                  kTimerIds,
                  {cmd::kFrameRate60}},
        GroupCase{"timer10000",
                  [](World&, ShellFlags& s) { s.timerIntervalMs = 10000; },
                  kTimerIds,
                  {cmd::kTenSecondsPerFrame}},
        GroupCase{
            "timerOther", [](World&, ShellFlags& s) { s.timerIntervalMs = 50; }, kTimerIds, {}},
        GroupCase{"scheme0",
                  [](World& w, ShellFlags&) { w.colourScheme = 0; },
                  kSchemeIds,
                  {cmd::kSchemeWhite}},
        GroupCase{"scheme3",
                  [](World& w, ShellFlags&) { w.colourScheme = 3; },
                  kSchemeIds,
                  {cmd::kSchemePaper}},
        GroupCase{"budget1",
                  [](World& w, ShellFlags&) { w.iterationsPerStep = 1; },
                  kBudgetIds,
                  {cmd::kBudget1}},
        GroupCase{"budget65536",
                  [](World& w, ShellFlags&) { w.iterationsPerStep = 65536; },
                  kBudgetIds,
                  {cmd::kBudgetEntireMap}},
        GroupCase{"directions4",
                  [](World& w, ShellFlags&) { w.directionCount = 4; },
                  kDirectionIds,
                  {cmd::kFourDirections}},
        GroupCase{"directions8",
                  [](World& w, ShellFlags&) { w.directionCount = 8; },
                  kDirectionIds,
                  {cmd::kEightDirections}},
        GroupCase{"pythagoras",
                  [](World& w, ShellFlags&) { w.distanceMethod = DistanceMethod::kPythagoras; },
                  kDistanceIds,
                  {cmd::kPythagoras}},
        GroupCase{
            "simplePythagoras",
            [](World& w, ShellFlags&) { w.distanceMethod = DistanceMethod::kSimplePythagoras; },
            kDistanceIds,
            {cmd::kSimplePythagoras}},
        GroupCase{"diagonal14",
                  [](World& w, ShellFlags&) { w.diagonalCost = kDiagonalCost14; },
                  kDiagonalIds,
                  {cmd::kDiagonalCostOnePointFour}},
        GroupCase{"diagonalNear14",
                  [](World& w, ShellFlags&) { w.diagonalCost = 1.4000001f; },
                  kDiagonalIds,
                  {}},
        GroupCase{"uniformEighth",
                  [](World& w, ShellFlags&) { w.uniformCost = 0.125f; },
                  kUniformIds,
                  {cmd::kUniformCostEighth}},
        GroupCase{"uniformZero",
                  [](World& w, ShellFlags&) { w.uniformCost = 0.0f; },
                  kUniformIds,
                  {cmd::kUniformCost0}},
        GroupCase{"uniformUnlisted",
                  [](World& w, ShellFlags&) { w.uniformCost = 3.0f; },
                  kUniformIds,
                  {}},
        GroupCase{"uniformWithTerrainCost",
                  [](World& w, ShellFlags&) {
                      w.uniformCost = 2.0f;
                      w.costByTerrain = 1;
                  },
                  kUniformIds,
                  {}},
        // The median items: exact bits for the fixed values, a float comparison for Auto.
        GroupCase{"medianEight",
                  [](World& w, ShellFlags&) {
                      w.medianTerrainCost = 8.0f;
                      w.meanTerrainCost = 3.5f;
                  },
                  kMedianIds,
                  {cmd::kMedianCost8}},
        GroupCase{"medianAutoAlsoOne",
                  [](World&, ShellFlags&) {},
                  kMedianIds,
                  {cmd::kMedianCost1, cmd::kMedianCostAuto}},
        GroupCase{"medianAutoOnly",
                  [](World& w, ShellFlags&) {
                      w.medianTerrainCost = 3.5f;
                      w.meanTerrainCost = 3.5f;
                  },
                  kMedianIds,
                  {cmd::kMedianCostAuto}}),
    CaseName{});

TEST(StatusMenu, EachValueChecksItsOwnItem) {
    using Set = void (*)(World&, ShellFlags&, double);
    struct Group {
        const char* name;
        Set set;
        std::vector<int> ids;
        std::vector<double> values; // values[i] checks ids[i]
    };
    const Group groups[] = {
        {"timer",
         [](World&, ShellFlags& s, double v) { s.timerIntervalMs = static_cast<int>(v); },
         {cmd::kFrameRate60, cmd::kFrameRate30, cmd::kFrameRate10, cmd::kFrameRate1,
          cmd::kTenSecondsPerFrame},
         {17, 33, 100, 1000, 10000}},
        {"scheme",
         [](World& w, ShellFlags&, double v) { w.colourScheme = static_cast<unsigned>(v); },
         {cmd::kSchemeWhite, cmd::kSchemeBlack, cmd::kSchemeGray, cmd::kSchemePaper},
         {0, 1, 2, 3}},
        {"budget",
         [](World& w, ShellFlags&, double v) { w.iterationsPerStep = static_cast<int>(v); },
         {cmd::kBudget1, cmd::kBudget10, cmd::kBudget100, cmd::kBudget1000, cmd::kBudget10000,
          cmd::kBudgetEntireMap},
         {1, 10, 100, 1000, 10000, 65536}},
        {"directions",
         [](World& w, ShellFlags&, double v) { w.directionCount = static_cast<std::uint8_t>(v); },
         {cmd::kFourDirections, cmd::kEightDirections},
         {4, 8}},
        {"distance",
         [](World& w, ShellFlags&, double v) {
             w.distanceMethod = DistanceMethod{static_cast<std::uint16_t>(v)};
         },
         {cmd::kManhattan, cmd::kDiagonalDistance, cmd::kPythagoras, cmd::kSimplePythagoras},
         {0, 1, 2, 3}},
        {"uniform",
         [](World& w, ShellFlags&, double v) { w.uniformCost = static_cast<float>(v); },
         {cmd::kUniformCost16, cmd::kUniformCost8, cmd::kUniformCost4, cmd::kUniformCost2,
          cmd::kUniformCost1, cmd::kUniformCostHalf, cmd::kUniformCostQuarter,
          cmd::kUniformCostEighth, cmd::kUniformCost0},
         {16, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0}},
        {"median",
         [](World& w, ShellFlags&, double v) {
             w.medianTerrainCost = static_cast<float>(v);
             w.meanTerrainCost = 3.5f;
         },
         {cmd::kMedianCost1, cmd::kMedianCost8, cmd::kMedianCost16},
         {1, 8, 16}},
        {"diagonal",
         [](World& w, ShellFlags&, double v) { w.diagonalCost = static_cast<float>(v); },
         {cmd::kDiagonalCostOne, cmd::kDiagonalCostOnePointFour},
         {1, kDiagonalCost14}},
    };
    for (const Group& group : groups) {
        for (std::size_t i = 0; i < group.ids.size(); ++i) {
            World world;
            ShellFlags shell;
            group.set(world, shell, group.values[i]);
            const auto items = applied(composeStatus(world, HostStatus{}, shell));
            EXPECT_EQ(checkedAmong(items, group.ids), std::vector<int>{group.ids[i]})
                << group.name << " " << group.values[i];
        }
    }
}

TEST(StatusMenu, CostByTerrainChecksItsItemAndEnablesTheMedianItems) {
    World world;
    world.costByTerrain = 1;
    auto items = applied(composeStatus(world, HostStatus{}, ShellFlags{}));
    EXPECT_TRUE(*items.at(cmd::kCostByTerrain).checked);
    for (const int id : kMedianIds) {
        EXPECT_TRUE(*items.at(id).enabled) << id;
    }
    world.costByTerrain = 0;
    items = applied(composeStatus(world, HostStatus{}, ShellFlags{}));
    EXPECT_FALSE(*items.at(cmd::kCostByTerrain).checked);
    EXPECT_EQ(checkedAmong(items, kUniformIds), std::vector<int>{cmd::kUniformCost1});
    for (const int id : kMedianIds) {
        EXPECT_FALSE(*items.at(id).enabled) << id;
    }
}

struct OptionCase {
    const char* name;
    std::uint8_t uniformCostApplies;
    std::uint8_t terrainCostApplies;
    std::uint8_t distanceMethodApplies;
    std::uint8_t directionsApply;
    std::uint8_t directionCount;
    bool uniformEnabled;
    bool terrainEnabled;
    bool diagonalEnabled;
    bool distanceEnabled;
    bool directionsEnabled;
};

void PrintTo(const OptionCase& c, std::ostream* os) {
    *os << "applies " << int{c.uniformCostApplies} << int{c.terrainCostApplies}
        << int{c.distanceMethodApplies} << int{c.directionsApply} << " directions "
        << int{c.directionCount};
}

class OptionEnableTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(OptionEnableTest, GraysTheChoicesTheAlgorithmDoesNotUse) {
    const OptionCase& c = GetParam();
    World world;
    world.uniformCostApplies = c.uniformCostApplies;
    world.terrainCostApplies = c.terrainCostApplies;
    world.distanceMethodApplies = c.distanceMethodApplies;
    world.directionsApply = c.directionsApply;
    world.directionCount = c.directionCount;
    const auto items = applied(composeStatus(world, HostStatus{}, ShellFlags{}));
    for (const int id : kUniformIds) {
        EXPECT_EQ(*items.at(id).enabled, c.uniformEnabled) << id;
    }
    EXPECT_EQ(*items.at(cmd::kCostByTerrain).enabled, c.terrainEnabled);
    for (const int id : kDiagonalIds) {
        EXPECT_EQ(*items.at(id).enabled, c.diagonalEnabled) << id;
    }
    for (const int id : kDistanceIds) {
        EXPECT_EQ(*items.at(id).enabled, c.distanceEnabled) << id;
    }
    for (const int id : kDirectionIds) {
        EXPECT_EQ(*items.at(id).enabled, c.directionsEnabled) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    OptionFlags, OptionEnableTest,
    ::testing::Values(
        // The flags Depth-First declares, in force right after start-up.
        OptionCase{"DepthFirstAtStartUp", 0, 0, 0, 1, 8, false, false, false, false, true},
        OptionCase{"EveryOptionApplies", 1, 1, 1, 1, 8, true, true, true, true, true},
        // With 4 directions the diagonal cost is grayed whatever the algorithm.
        OptionCase{"FourDirectionsGrayTheDiagonalCost", 1, 1, 1, 1, 4, true, true, false, true,
                   true},
        OptionCase{"OnlyTerrainCostApplies", 0, 1, 0, 0, 8, false, true, true, false, false},
        OptionCase{"UniformCostAndDistanceApply", 1, 0, 1, 0, 8, true, false, true, true, false}),
    CaseName{});

TEST(StatusMenu, StartUpChecksTheIntegerHeapWhileDepthFirstFlagsGrayTheCosts) {
    World world;
    world.uniformCostApplies = 0;
    world.terrainCostApplies = 0;
    world.distanceMethodApplies = 0;
    world.directionsApply = 1;
    const auto items = applied(composeStatus(world, HostStatus{}, ShellFlags{}));
    EXPECT_EQ(checkedAmong(items, kAlgorithmIds), std::vector<int>{cmd::kAStarHeapIntegerNoClosed});
    EXPECT_FALSE(*items.at(cmd::kCostByTerrain).enabled);
    EXPECT_FALSE(*items.at(cmd::kDiagonalCostOne).enabled);
    EXPECT_TRUE(*items.at(cmd::kEightDirections).enabled);
    EXPECT_TRUE(*items.at(cmd::kFrameRate10).checked); // 10 fps
}

TEST(ReadHostStatus, ReadsTheHost) {
    World world;
    RandomSequence random;
    auto host = std::make_unique<SearchHost>(world, random);
    host->setRoutingView(true);
    host->setGameMode(true);
    StatusLine status = composeStatus(world, readHostStatus(*host), ShellFlags{});
    auto items = applied(status);
    EXPECT_EQ(checkedAmong(items, kAlgorithmIds), std::vector<int>{cmd::kAStarHeapIntegerNoClosed});
    EXPECT_TRUE(*items.at(cmd::kGameMode).checked);
    EXPECT_TRUE(*items.at(cmd::kRoutingView).checked);
    EXPECT_EQ(status.title.substr(status.title.size() - 2), "  ");

    // No search answers id 12, so outside Game Mode nothing ever finishes.
    host->setGameMode(false);
    host->selectAlgorithm(12);
    status = composeStatus(world, readHostStatus(*host), ShellFlags{});
    items = applied(status);
    EXPECT_TRUE(checkedAmong(items, kAlgorithmIds).empty());
    EXPECT_FALSE(*items.at(cmd::kGameMode).checked);
    EXPECT_EQ(status.title.substr(status.title.size() - 2), "  ");
}

} // namespace
} // namespace wayscout

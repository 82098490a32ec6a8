#include "display/status_line.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "world/random_sequence.h"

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

const std::vector<int> kAlgorithmIds{32866, 32819, 32915, 32914, 32869, 32863, 32857,
                                     32820, 32932, 32931, 32933, 32864, 32910};
const std::vector<int> kUniformIds{32839, 32797, 32798, 32799, 32810, 32838, 32928, 32927, 32870};
const std::vector<int> kMedianIds{32871, 32872, 32875, 32874};
const std::vector<int> kDiagonalIds{32841, 32842};
const std::vector<int> kDistanceIds{32868, 32786, 32788, 32807};
const std::vector<int> kDirectionIds{32790, 32791};

// --- title ---

struct TitleCase {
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
                         ::testing::Values(TitleCase{true, false, "  "},
                                           TitleCase{false, false, "  [PAUSED]  "},
                                           TitleCase{true, true, "   [DONE] "},
                                           TitleCase{false, true, "  [PAUSED]   [DONE] "}));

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
    const std::vector<std::pair<int, char>> expected{
        {32866, 'c'}, {32819, 'c'}, {32915, 'c'}, {32914, 'c'}, {32869, 'c'}, {32863, 'c'},
        {32857, 'c'}, {32820, 'c'}, {32932, 'c'}, {32931, 'c'}, {32933, 'c'}, {32864, 'c'},
        {32910, 'c'}, {32922, 'c'}, {32923, 'c'}, {32824, 'c'}, {32849, 'c'}, {32836, 'c'},
        {32894, 'c'}, {32934, 'c'}, {32921, 'c'}, {32776, 'c'}, {32775, 'c'}, {32774, 'c'},
        {32772, 'c'}, {32816, 'c'}, {32817, 'c'}, {32818, 'c'}, {32884, 'c'}, {32871, 'c'},
        {32872, 'c'}, {32875, 'c'}, {32874, 'c'}, {32874, 'l'}, {32894, 'l'}, {32871, 'e'},
        {32872, 'e'}, {32875, 'e'}, {32874, 'e'}, {32790, 'c'}, {32791, 'c'}, {32800, 'c'},
        {32801, 'c'}, {32802, 'c'}, {32803, 'c'}, {32808, 'c'}, {32853, 'c'}, {32839, 'c'},
        {32797, 'c'}, {32798, 'c'}, {32799, 'c'}, {32810, 'c'}, {32838, 'c'}, {32928, 'c'},
        {32927, 'c'}, {32870, 'c'}, {32784, 'c'}, {32868, 'c'}, {32786, 'c'}, {32788, 'c'},
        {32807, 'c'}, {32841, 'c'}, {32842, 'c'}, {32839, 'e'}, {32797, 'e'}, {32798, 'e'},
        {32799, 'e'}, {32810, 'e'}, {32838, 'e'}, {32928, 'e'}, {32927, 'e'}, {32870, 'e'},
        {32784, 'e'}, {32841, 'e'}, {32842, 'e'}, {32788, 'e'}, {32786, 'e'}, {32868, 'e'},
        {32807, 'e'}, {32790, 'e'}, {32791, 'e'}};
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
    EXPECT_EQ(items.at(32874).label, "Auto (5.250000)");
    EXPECT_EQ(items.at(32894).label, "Game Mode (500 AIs - WARNING)");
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
    EXPECT_FALSE(*items.at(32922).checked);
    EXPECT_TRUE(*items.at(32923).checked);
    EXPECT_FALSE(*items.at(32824).checked);
    EXPECT_FALSE(*items.at(32849).checked);
    EXPECT_TRUE(*items.at(32836).checked);
    EXPECT_TRUE(*items.at(32894).checked);
    EXPECT_FALSE(*items.at(32934).checked);

    world.presearchEnabled = 1;
    host = HostStatus{};
    host.routingView = true;
    shell = ShellFlags{};
    shell.running = false;
    shell.drawMode = true;
    items = applied(composeStatus(world, host, shell));
    EXPECT_TRUE(*items.at(32922).checked);
    EXPECT_FALSE(*items.at(32923).checked);
    EXPECT_TRUE(*items.at(32824).checked);
    EXPECT_TRUE(*items.at(32849).checked);
    EXPECT_FALSE(*items.at(32836).checked);
    EXPECT_FALSE(*items.at(32894).checked);
    EXPECT_TRUE(*items.at(32934).checked);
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

const std::vector<int> kTimerIds{32921, 32776, 32775, 32774, 32772};
const std::vector<int> kSchemeIds{32816, 32817, 32818, 32884};
const std::vector<int> kBudgetIds{32800, 32801, 32802, 32803, 32808, 32853};

INSTANTIATE_TEST_SUITE_P(
    Settings, CheckGroupTest,
    ::testing::Values(
        GroupCase{
            "timer17", [](World&, ShellFlags& s) { s.timerIntervalMs = 17; }, kTimerIds, {32772}},
        GroupCase{"timer10000",
                  [](World&, ShellFlags& s) { s.timerIntervalMs = 10000; },
                  kTimerIds,
                  {32921}},
        GroupCase{
            "timerOther", [](World&, ShellFlags& s) { s.timerIntervalMs = 50; }, kTimerIds, {}},
        GroupCase{
            "scheme0", [](World& w, ShellFlags&) { w.colourScheme = 0; }, kSchemeIds, {32816}},
        GroupCase{
            "scheme3", [](World& w, ShellFlags&) { w.colourScheme = 3; }, kSchemeIds, {32884}},
        GroupCase{
            "budget1", [](World& w, ShellFlags&) { w.iterationsPerStep = 1; }, kBudgetIds, {32800}},
        GroupCase{"budget65536",
                  [](World& w, ShellFlags&) { w.iterationsPerStep = 65536; },
                  kBudgetIds,
                  {32853}},
        GroupCase{"directions4",
                  [](World& w, ShellFlags&) { w.directionCount = 4; },
                  kDirectionIds,
                  {32790}},
        GroupCase{"directions8",
                  [](World& w, ShellFlags&) { w.directionCount = 8; },
                  kDirectionIds,
                  {32791}},
        GroupCase{"pythagoras",
                  [](World& w, ShellFlags&) { w.distanceMethod = 2; },
                  kDistanceIds,
                  {32788}},
        GroupCase{"simplePythagoras",
                  [](World& w, ShellFlags&) { w.distanceMethod = 3; },
                  kDistanceIds,
                  {32807}},
        GroupCase{"diagonal14",
                  [](World& w, ShellFlags&) { w.diagonalCost = kDiagonalCost14; },
                  kDiagonalIds,
                  {32842}},
        GroupCase{"diagonalNear14",
                  [](World& w, ShellFlags&) { w.diagonalCost = 1.4000001f; },
                  kDiagonalIds,
                  {}},
        GroupCase{"uniformEighth",
                  [](World& w, ShellFlags&) { w.uniformCost = 0.125f; },
                  kUniformIds,
                  {32799}},
        GroupCase{"uniformZero",
                  [](World& w, ShellFlags&) { w.uniformCost = 0.0f; },
                  kUniformIds,
                  {32839}},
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
                  {32872}},
        GroupCase{"medianAutoAlsoOne", [](World&, ShellFlags&) {}, kMedianIds, {32871, 32874}},
        GroupCase{"medianAutoOnly",
                  [](World& w, ShellFlags&) {
                      w.medianTerrainCost = 3.5f;
                      w.meanTerrainCost = 3.5f;
                  },
                  kMedianIds,
                  {32874}}),
    [](const ::testing::TestParamInfo<GroupCase>& testCase) { return testCase.param.name; });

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
         {32772, 32774, 32775, 32776, 32921},
         {17, 33, 100, 1000, 10000}},
        {"scheme",
         [](World& w, ShellFlags&, double v) { w.colourScheme = static_cast<unsigned>(v); },
         {32816, 32817, 32818, 32884},
         {0, 1, 2, 3}},
        {"budget",
         [](World& w, ShellFlags&, double v) { w.iterationsPerStep = static_cast<int>(v); },
         {32800, 32801, 32802, 32803, 32808, 32853},
         {1, 10, 100, 1000, 10000, 65536}},
        {"directions",
         [](World& w, ShellFlags&, double v) { w.directionCount = static_cast<std::uint8_t>(v); },
         {32790, 32791},
         {4, 8}},
        {"distance",
         [](World& w, ShellFlags&, double v) { w.distanceMethod = static_cast<std::uint16_t>(v); },
         {32868, 32786, 32788, 32807},
         {0, 1, 2, 3}},
        {"uniform",
         [](World& w, ShellFlags&, double v) { w.uniformCost = static_cast<float>(v); },
         {32870, 32927, 32928, 32838, 32810, 32797, 32798, 32799, 32839},
         {16, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0}},
        {"median",
         [](World& w, ShellFlags&, double v) {
             w.medianTerrainCost = static_cast<float>(v);
             w.meanTerrainCost = 3.5f;
         },
         {32871, 32872, 32875},
         {1, 8, 16}},
        {"diagonal",
         [](World& w, ShellFlags&, double v) { w.diagonalCost = static_cast<float>(v); },
         {32841, 32842},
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
    EXPECT_TRUE(*items.at(32784).checked);
    for (const int id : kMedianIds) {
        EXPECT_TRUE(*items.at(id).enabled) << id;
    }
    world.costByTerrain = 0;
    items = applied(composeStatus(world, HostStatus{}, ShellFlags{}));
    EXPECT_FALSE(*items.at(32784).checked);
    EXPECT_EQ(checkedAmong(items, kUniformIds), std::vector<int>{32810});
    for (const int id : kMedianIds) {
        EXPECT_FALSE(*items.at(id).enabled) << id;
    }
}

struct OptionCase {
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
    EXPECT_EQ(*items.at(32784).enabled, c.terrainEnabled);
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
        OptionCase{0, 0, 0, 1, 8, false, false, false, false, true},
        OptionCase{1, 1, 1, 1, 8, true, true, true, true, true},
        // With 4 directions the diagonal cost is grayed whatever the algorithm.
        OptionCase{1, 1, 1, 1, 4, true, true, false, true, true},
        OptionCase{0, 1, 0, 0, 8, false, true, true, false, false},
        OptionCase{1, 0, 1, 0, 8, true, false, true, true, false}));

TEST(StatusMenu, StartUpChecksTheIntegerHeapWhileDepthFirstFlagsGrayTheCosts) {
    World world;
    world.uniformCostApplies = 0;
    world.terrainCostApplies = 0;
    world.distanceMethodApplies = 0;
    world.directionsApply = 1;
    const auto items = applied(composeStatus(world, HostStatus{}, ShellFlags{}));
    EXPECT_EQ(checkedAmong(items, kAlgorithmIds), std::vector<int>{32819});
    EXPECT_FALSE(*items.at(32784).enabled);
    EXPECT_FALSE(*items.at(32841).enabled);
    EXPECT_TRUE(*items.at(32791).enabled);
    EXPECT_TRUE(*items.at(32775).checked); // 10 fps
}

TEST(UpdateStatus, ReadsTheHost) {
    World world;
    RandomSequence random;
    auto host = std::make_unique<SearchHost>(world, random);
    host->setRoutingView(true);
    host->setGameMode(true);
    StatusLine status = updateStatus(world, *host, ShellFlags{});
    auto items = applied(status);
    EXPECT_EQ(checkedAmong(items, kAlgorithmIds), std::vector<int>{32819});
    EXPECT_TRUE(*items.at(32894).checked);
    EXPECT_TRUE(*items.at(32934).checked);
    EXPECT_EQ(status.title.substr(status.title.size() - 2), "  ");

    // No search answers id 12, so outside Game Mode nothing ever finishes.
    host->setGameMode(false);
    host->selectAlgorithm(12);
    status = updateStatus(world, *host, ShellFlags{});
    items = applied(status);
    EXPECT_TRUE(checkedAmong(items, kAlgorithmIds).empty());
    EXPECT_FALSE(*items.at(32894).checked);
    EXPECT_EQ(status.title.substr(status.title.size() - 2), "  ");
}

} // namespace
} // namespace wayscout

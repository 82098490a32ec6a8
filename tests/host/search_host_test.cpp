/*
 * Checks a SearchHost from three sides: the agents it draws at construction, the searches it runs
 * for a selected algorithm, and the pictures it paints of the results. The World passes cells,
 * options and budget in and takes counters back, and the host copies settings and terrain from it
 * before a search starts. Outside Game Mode a finished run writes one agent record, while in Game
 * Mode each finished search moves on to the next record. A scripted counter makes every tick total
 * exact, so the tests can tell which operations were timed and which totals were cleared. The
 * drawing tests read single pixels back and compare them with the records.
 */
#include "host/search_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/routing_view.h"
#include "platform/recording_device_context.h"
#include "tests/support/search_kit.h"
#include "views/search_view.h"

namespace wayscout {
namespace {

using test_kit::ScriptedPerfCounter;

class SearchHostTest : public ::testing::Test {
protected:
    SearchHostTest() {
        world.setStart(cellIndex(128, 252));
        world.setGoal(cellIndex(128, 138));
        world.fillTerrain(0);
        world.finishMap();
        host = std::make_unique<SearchHost>(world, random);
    }

    // The host is built on references to the World and the sequence, so both are declared before
    // it and outlive it on destruction.
    World world;
    RandomSequence random;
    std::unique_ptr<SearchHost> host;
};

TEST_F(SearchHostTest, AgentsTakeSevenDrawsEachInOrder) {
    // A second default-built sequence replays the host's draws. Each draw goes into its own local
    // because the order in which function arguments are evaluated is unspecified, and nesting the
    // calls could swap the channels.
    RandomSequence replay;
    for (int i = 0; i < kAgentCount; ++i) {
        const AiAgent& agent = host->agents()[static_cast<std::size_t>(i)];
        const int red = replay.draw() % 255;
        const int green = replay.draw() % 255;
        const int blue = replay.draw() % 255;
        // The remainder lies in 0 to 251, so rows and columns lie in 2 to 253 and no agent begins
        // or ends on the border walls.
        const int startRow = 2 + replay.draw() % 252;
        const int startColumn = 2 + replay.draw() % 252;
        const int goalRow = 2 + replay.draw() % 252;
        const int goalColumn = 2 + replay.draw() % 252;
        ASSERT_EQ(agent.colour, rgbPixel(red, green, blue)) << "agent " << i;
        ASSERT_EQ(agent.start, startRow * 256 + startColumn) << "agent " << i;
        ASSERT_EQ(agent.goal, goalRow * 256 + goalColumn) << "agent " << i;
        ASSERT_EQ(agent.routeLength, 0);
        ASSERT_EQ(agent.reserved, 0);
        ASSERT_EQ(agent.agentFlags, 1);
        ASSERT_GE(cellX(agent.start), 2);
        ASSERT_LE(cellX(agent.start), 253);
        ASSERT_GE(cellY(agent.goal), 2);
        ASSERT_LE(cellY(agent.goal), 253);
    }
    // 500 agents at seven draws each make 3500. The equal end states show that the host drew
    // nothing before or after the agents.
    EXPECT_EQ(random.drawCount(), 3500u);
    EXPECT_EQ(random.state(), replay.state());
}

TEST_F(SearchHostTest, FirstAgentIsTheFirstSevenDrawsOfAFreshSequence) {
    // The sequence from state 1 begins 41, 18467, 6334, 26500, 19169, 15724, 11478.
    const AiAgent& first = host->agents()[0];
    // The remainders are 107 and 214, so the colour is (41, 107, 214). The row is drawn before the
    // column: 26500 gives row 42 and 19169 column 19, so the start is cell 42 * 256 + 19 = 10771.
    // The goal is column 140, row 102.
    EXPECT_EQ(first.colour, rgbPixel(41, 18467 % 255, 6334 % 255));
    EXPECT_EQ(first.start, cellIndex(2 + 19169 % 252, 2 + 26500 % 252));
    EXPECT_EQ(first.goal, cellIndex(2 + 11478 % 252, 2 + 15724 % 252));

    // This World gets no start, goal or finished map, so equal agents show that the draws depend
    // on the sequence alone and not on the map.
    World otherWorld;
    RandomSequence otherRandom;
    SearchHost other(otherWorld, otherRandom);
    for (int i = 0; i < kAgentCount; ++i) {
        const auto& a = host->agents()[static_cast<std::size_t>(i)];
        const auto& b = other.agents()[static_cast<std::size_t>(i)];
        ASSERT_EQ(a.colour, b.colour);
        ASSERT_EQ(a.start, b.start);
        ASSERT_EQ(a.goal, b.goal);
    }
}

TEST_F(SearchHostTest, RecordFiveHundredStartsZeroed) {
    // The array holds one record past the last agent. It takes no draws, and its agentFlags of 0
    // sets it apart from the agents, which carry 1.
    const AiAgent& spare = host->agents()[kAgentCount];
    EXPECT_EQ(spare.colour, 0u);
    EXPECT_EQ(spare.agentFlags, 0);
    EXPECT_EQ(spare.start, 0);
    EXPECT_EQ(spare.goal, 0);
    EXPECT_EQ(spare.routeStart, 0);
    EXPECT_EQ(spare.routeLength, 0);
    for (std::uint8_t move : spare.routeSteps) {
        ASSERT_EQ(move, 0);
    }
}

TEST_F(SearchHostTest, HostDirectionTable) {
    // Offsets move through a grid 256 cells wide: -256 is one row up and 257 is one row down and
    // one column right. Each of the first eight entries names the index of its opposite, so entry
    // 4 (-255) points to entry 6 (255) and back. The ninth entry is a move that goes nowhere.
    const HostDirectionTable expected{
        {{-256, 2}, {1, 3}, {256, 0}, {-1, 1}, {-255, 6}, {257, 7}, {255, 4}, {-257, 5}, {0, 0}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(host->hostDirections()[i].offset, expected[i].offset) << i;
        EXPECT_EQ(host->hostDirections()[i].reverse, expected[i].reverse) << i;
    }
}

TEST_F(SearchHostTest, InitialState) {
    EXPECT_EQ(host->algorithmId(), AlgorithmId::AStarHeapIntegerNoClosed);
    EXPECT_EQ(host->agentIndex(), 0);
    EXPECT_EQ(host->accumulatedTicks(), 0);
    EXPECT_FALSE(host->gameMode());
    EXPECT_FALSE(host->routingView());
}

// Ids no instance answers: every operation does nothing, in and out of Game Mode.
TEST_F(SearchHostTest, UnansweredIdsAreNoOperations) {
    for (int number : {0, 12, 13, 14, 255}) {
        SCOPED_TRACE(number);
        const auto id = static_cast<AlgorithmId>(number);
        EXPECT_FALSE(host->answers(id));
        for (bool gameMode : {false, true}) {
            host->setGameMode(gameMode);
            host->selectAlgorithm(id);
            // The marks are set after the mode switch and the selection, so a later operation that
            // reset or counted anything would change 77 or 88.
            world.iterationsDone = 77;
            world.elapsedTicks = 88;
            const CellIndex start = world.start;
            for (int i = 0; i < 3; ++i) {
                host->step();
            }
            host->startSearch();
            host->loadSettings();
            host->declareOptions();
            EXPECT_FALSE(host->isFound());
            EXPECT_FALSE(host->isNoPath());
            EXPECT_FALSE(host->isFinished());
            EXPECT_EQ(host->selectedTicks(), 0);
            EXPECT_EQ(host->agentIndex(), 0);
            EXPECT_EQ(host->accumulatedTicks(), 0);
            EXPECT_EQ(world.iterationsDone, 77);
            EXPECT_EQ(world.elapsedTicks, 88);
            EXPECT_EQ(world.start, start);
            EXPECT_EQ(host->agents()[0].routeLength, 0);

            PixelFrame frame(1000, 600);
            RecordingDeviceContext dc(&frame);
            // With no instance to paint, neither the device context nor the frame may be touched,
            // hence the empty call list and the pixel still at 0.
            paintSearchView(*host, &frame, dc);
            EXPECT_TRUE(dc.entries().empty());
            EXPECT_EQ(frame.pixel(999, 0), 0u);
        }
    }
}

TEST_F(SearchHostTest, RoutingViewPaintsWhateverSearchIsSelected) {
    // Id 0 is one that no instance answers, so whatever appears in the frame comes from the
    // routing view itself.
    host->selectAlgorithm(static_cast<AlgorithmId>(0));
    host->setRoutingView(true);
    EXPECT_TRUE(host->routingView());
    PixelFrame frame(1000, 600);
    RecordingDeviceContext dc(&frame);
    host->paintRoutingView(&frame, dc);
    ASSERT_FALSE(dc.entries().empty());
    EXPECT_EQ(dc.entries()[0].call, RecordingDeviceContext::Call::FillRect);
    // Cells are drawn as blocks of 2 by 2 pixels from (244, 44). The grey is 255 - 16 * terrain,
    // so 0x0F means terrain 15, and pixel (246, 46) is cell (1, 1), free ground of terrain 0 and
    // therefore white.
    EXPECT_EQ(frame.pixel(244, 44), 0x0F0F0Fu); // the border wall of cell (0, 0)
    EXPECT_EQ(frame.pixel(246, 46), 0xFFFFFFu);
}

TEST_F(SearchHostTest, GameModeKeepsTheAgentIndex) {
    host->setGameMode(true);
    EXPECT_TRUE(host->gameMode());
    host->setGameMode(false);
    EXPECT_FALSE(host->gameMode());
    EXPECT_EQ(host->agentIndex(), 0);
}

struct OptionFlags {
    std::uint8_t uniformCost, terrainCost, distanceMethod, directions;
    // The defaulted comparison also supplies !=, which the ASSERT_NE further down relies on.
    friend bool operator==(const OptionFlags&, const OptionFlags&) = default;
};

OptionFlags optionFlags(const World& world) {
    return {world.uniformCostApplies, world.terrainCostApplies, world.distanceMethodApplies,
            world.directionsApply};
}

// An open map with only the border walls, searched at full budget.
class SearchHostRunTest : public ::testing::Test {
protected:
    SearchHostRunTest() {
        world.setStart(cellIndex(10, 10));
        world.setGoal(cellIndex(20, 15));
        world.fillTerrain(0);
        world.finishMap();
        // 65536 is 256 * 256, one iteration for each cell of the grid, so a single step is enough
        // to finish a search. The tests that count steps or ticks depend on this.
        world.iterationsPerStep = 65536;
        host = std::make_unique<SearchHost>(world, random);
        // From here each timed operation adds exactly one stride to its search's ticks.
        counter.emplace(1);
    }

    // Keeps the catalogue's order and drops rows without an instance, so tests that loop over the
    // result cover whichever algorithms the host really has.
    std::vector<AlgorithmId> answeredIds() const {
        std::vector<AlgorithmId> ids;
        for (const AlgorithmRow& row : kAlgorithmCatalog) {
            if (host->answers(row.id)) {
                ids.push_back(row.id);
            }
        }
        return ids;
    }

    // Steps until the host reports the run finished, with a cap so a fault cannot hang.
    int stepUntilFinished() {
        int steps = 0;
        while (!host->isFinished() && steps < 100000) {
            host->step();
            ++steps;
        }
        return steps;
    }

    World world;
    RandomSequence random;
    std::unique_ptr<SearchHost> host;
    std::optional<ScriptedPerfCounter> counter;
};

// The cells a record's route visits, its start first.
std::vector<CellIndex> routeCells(const SearchHost& host, const AiAgent& record) {
    // The start is not stored as a move, so a route of n moves yields n + 1 cells, and a record
    // with no route yields just its start.
    std::vector<CellIndex> cells{record.start};
    for (int k = 0; k < record.routeLength; ++k) {
        // Moves are packed at the end of the array, so reading begins at routeStart and not at 0.
        // Each move is an index into the host's direction table: from (10, 10), move 1 with offset
        // 1 leads to (11, 10).
        const auto move = record.routeSteps[static_cast<std::size_t>(record.routeStart + k)];
        cells.push_back(stepCell(cells.back(), host.hostDirections()[move].offset));
    }
    return cells;
}

TEST_F(SearchHostRunTest, OptionFlagsStayAsTheLastCreatedInstanceDeclaredThem) {
    World fresh;
    // All four flags start out true, so any flag that ends up false must have been cleared while
    // the host was being built.
    fresh.uniformCostApplies = fresh.terrainCostApplies = true;
    fresh.distanceMethodApplies = fresh.directionsApply = true;
    RandomSequence freshRandom;
    SearchHost built(fresh, freshRandom);
    EXPECT_EQ(built.algorithmId(), AlgorithmId::AStarHeapIntegerNoClosed);

    // The host creates its instances in catalogue order.
    std::optional<AlgorithmId> last;
    for (const AlgorithmRow& row : kAlgorithmCatalog) {
        if (built.answers(row.id)) {
            last = row.id;
        }
    }
    ASSERT_TRUE(last.has_value());
    World probeWorld;
    RandomSequence probeRandom;
    SearchHost probe(probeWorld, probeRandom);
    // Selecting an algorithm declares its options into the World, so a separate host can show what
    // each of the two algorithms would leave behind without disturbing the one being checked.
    probe.selectAlgorithm(AlgorithmId::AStarHeapIntegerNoClosed);
    const OptionFlags selected = optionFlags(probeWorld);
    probe.selectAlgorithm(*last);
    const OptionFlags lastDeclared = optionFlags(probeWorld);
    // If both algorithms declared the same flags, the next comparison would pass whichever of them
    // had written last.
    ASSERT_NE(selected, lastDeclared) << "the check needs flags that tell the two apart";
    EXPECT_EQ(optionFlags(fresh), lastDeclared);
    if (last == AlgorithmId::DepthFirst) {
        // Depth-First: only the directions apply.
        EXPECT_EQ(optionFlags(fresh), (OptionFlags{0, 0, 0, 1}));
    }
}

TEST_F(SearchHostRunTest, EveryInstanceIsSeededAndAnswersItsId) {
    const std::vector<AlgorithmId> ids = answeredIds();
    // An empty list would let the loop pass without checking a single instance.
    ASSERT_FALSE(ids.empty());
    for (AlgorithmId id : ids) {
        SCOPED_TRACE(algorithmNumber(id));
        host->selectAlgorithm(id);
        EXPECT_EQ(host->algorithmId(), id);
        EXPECT_EQ(host->accumulatedTicks(), 0);
        EXPECT_FALSE(host->isFinished());
        host->step();
        EXPECT_TRUE(host->isFound());
        EXPECT_FALSE(host->isNoPath());
        EXPECT_TRUE(host->isFinished());
        // The agent index is still 0 outside Game Mode, so every algorithm in this loop writes its
        // result into the same record.
        const AiAgent& record = host->agents()[0];
        EXPECT_EQ(record.start, world.start);
        EXPECT_EQ(record.goal, world.goal);
        ASSERT_GT(record.routeLength, 0);
        // A route ends exactly at the end of the array, so one of 5 moves begins at kRouteCapacity
        // - 5.
        EXPECT_EQ(record.routeStart + record.routeLength, kRouteCapacity);
        EXPECT_EQ(routeCells(*host, record).back(), world.goal);

        // The selected view is the instance's own: its statistics text, right-aligned.
        PixelFrame frame(1000, 600);
        RecordingDeviceContext dc(&frame);
        paintSearchView(*host, &frame, dc);
        bool report = false;
        for (const auto& entry : dc.texts()) {
            report = report || (entry.align == TextAlign::Right && entry.text.starts_with("-- "));
        }
        EXPECT_TRUE(report);
    }
}

TEST_F(SearchHostRunTest, SelectingDijkstraRunsOptionsSettingsTerrainAndStartInOrder) {
    ScriptedPerfCounter::setStride(10);
    // Each flag is set to the opposite of what Dijkstra declares, so a flag that the selection
    // failed to write would show.
    world.uniformCostApplies = world.terrainCostApplies = 0;
    world.distanceMethodApplies = 1;
    world.directionsApply = 0;
    world.setStart(cellIndex(12, 12));
    world.setGoal(cellIndex(16, 12));
    const CellIndex wall = cellIndex(14, 12); // across the straight way
    // The wall is written into the World after the host was built, so the search can know of it
    // only through a terrain copy made during the selection.
    world.cells[wall].terrain = kWall;
    host->selectAlgorithm(AlgorithmId::Dijkstra);
    EXPECT_EQ(optionFlags(world), (OptionFlags{1, 1, 0, 1}));
    EXPECT_EQ(host->accumulatedTicks(), 0);
    // The terrain copy came before the start, whose reset discarded its time.
    EXPECT_EQ(host->selectedTicks(), 10);
    host->step();
    ASSERT_TRUE(host->isFound());
    // Seeded from the start the settings brought, around the wall the terrain copy holds.
    const std::vector<CellIndex> cells = routeCells(*host, host->agents()[0]);
    EXPECT_EQ(cells.front(), cellIndex(12, 12));
    EXPECT_EQ(cells.back(), cellIndex(16, 12));
    for (const CellIndex cell : cells) {
        EXPECT_NE(cell, wall);
    }
    // The stride is set through a static call and does not belong to this fixture's counter, so it
    // is put back to 1.
    ScriptedPerfCounter::setStride(1);
}

TEST_F(SearchHostRunTest, BestTimeOutsideGameModeUntilTerrainSync) {
    for (AlgorithmId id : answeredIds()) {
        SCOPED_TRACE(algorithmNumber(id));
        host->selectAlgorithm(id);
        EXPECT_EQ(host->accumulatedTicks(), 0);
        // One timed startSearch and one timed step: each search costs two strides.
        struct Search {
            std::int64_t stride;
            bool syncFirst;
            std::int64_t expected;
        };
        // The first search costs 2 * 250 = 500 and is kept, as 0 means no time yet. The second
        // costs 300 and replaces it, and the third costs 400 and does not. The last one costs 400
        // as well, but the terrain sync has cleared the best time, so it is taken.
        for (const Search& search : {Search{250, false, 500}, Search{150, false, 300},
                                     Search{200, false, 300}, Search{200, true, 400}}) {
            ScriptedPerfCounter::setStride(search.stride);
            if (search.syncFirst) {
                host->syncTerrain();
                EXPECT_EQ(host->accumulatedTicks(), 0);
            }
            host->startSearch();
            host->step();
            ASSERT_TRUE(host->isFinished());
            // These two hold the latest search's own time, whether or not it beat the best one.
            EXPECT_EQ(host->selectedTicks(), 2 * search.stride);
            EXPECT_EQ(world.elapsedTicks, 2 * search.stride);
            EXPECT_EQ(host->accumulatedTicks(), search.expected);
            host->step(); // finished: nothing changes
            EXPECT_EQ(host->accumulatedTicks(), search.expected);
        }
        host->resetAgentIndex(); // outside Game Mode it keeps the best time
        EXPECT_EQ(host->accumulatedTicks(), 400);
    }
    ScriptedPerfCounter::setStride(1);
}

TEST_F(SearchHostRunTest, GameModeRunsEveryAgentAndSumsTheirTicks) {
    ScriptedPerfCounter::setStride(10);
    const CellIndex worldStart = world.start;
    const CellIndex worldGoal = world.goal;
    host->selectAlgorithm(AlgorithmId::AStarHeapIntegerNoClosed);
    host->setGameMode(true);
    host->startSearch();
    EXPECT_FALSE(host->isFinished());

    // The step that finishes a search also adds its ticks, moves the index on, puts the next
    // agent's cells into the World and starts that search. The total is 20, one start and one
    // step, because agent 1's start is counted only once its own search ends.
    host->step();
    // Agent 0 searched between the World's cells; agent 1's are now in the World.
    EXPECT_EQ(host->agentIndex(), 1);
    EXPECT_EQ(host->accumulatedTicks(), 20);
    EXPECT_EQ(host->agents()[0].start, worldStart);
    EXPECT_EQ(host->agents()[0].goal, worldGoal);
    EXPECT_EQ(world.start, host->agents()[1].start);
    EXPECT_EQ(world.goal, host->agents()[1].goal);
    EXPECT_FALSE(host->isFound()); // agent 1's search has started afresh

    const int steps = stepUntilFinished();
    // Agent 0 was done by the step above, which leaves 499.
    EXPECT_EQ(steps, kAgentCount - 1); // one step per agent at this budget
    EXPECT_TRUE(host->isFinished());
    // The index comes to rest one past the last agent, on the spare record, and the total is 20 *
    // 500 = 10000.
    EXPECT_EQ(host->agentIndex(), kAgentCount);
    EXPECT_EQ(host->accumulatedTicks(), 20 * kAgentCount);
    // No agent follows the last one, so its cells stay in the World.
    EXPECT_EQ(world.start, host->agents()[kAgentCount - 1].start);
    for (int k = 1; k < kAgentCount; ++k) {
        const AiAgent& record = host->agents()[static_cast<std::size_t>(k)];
        ASSERT_GT(record.routeLength, 0) << "agent " << k;
        ASSERT_EQ(routeCells(*host, record).back(), record.goal) << "agent " << k;
    }

    // A finished run ignores further steps, so neither the index nor the total may move.
    host->step();
    EXPECT_EQ(host->agentIndex(), kAgentCount);
    EXPECT_EQ(host->accumulatedTicks(), 20 * kAgentCount);

    // Toggling Game Mode keeps the finished run finished until the index is reset.
    host->setGameMode(false);
    host->setGameMode(true);
    EXPECT_EQ(host->agentIndex(), kAgentCount);
    EXPECT_TRUE(host->isFinished());
    EXPECT_EQ(host->accumulatedTicks(), 0); // the selection chain synced the terrain
    host->resetAgentIndex();
    EXPECT_EQ(host->agentIndex(), 0);
    EXPECT_FALSE(host->isFinished());
    ScriptedPerfCounter::setStride(1);
}

TEST_F(SearchHostRunTest, ResetAgentIndexClearsTheTotalInGameMode) {
    ScriptedPerfCounter::setStride(5);
    // The stride is set before this switch because entering Game Mode already starts agent 0's
    // search. Two agents at one start and one step each then cost 4 * 5 = 20.
    host->setGameMode(true);
    host->step();
    host->step();
    EXPECT_EQ(host->accumulatedTicks(), 20);
    host->resetAgentIndex();
    EXPECT_EQ(host->agentIndex(), 0);
    EXPECT_EQ(host->accumulatedTicks(), 0);
    ScriptedPerfCounter::setStride(1);
}

// Leaving Game Mode keeps the agent index: the next searches write into that agent's record
// (the spare record 500 once the run is done), while the routing view still shows record 0.
class LeavingGameModeTest : public SearchHostRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(LeavingGameModeTest, LaterSearchesWriteTheRecordTheRunStoppedAt) {
    const int agentsDone = GetParam();
    host->setGameMode(true);
    host->startSearch();
    // The cap keeps a run that never reaches the wanted agent from hanging, and the assertion
    // after the loop then reports it.
    for (int steps = 0; steps < 100000 && host->agentIndex() < agentsDone; ++steps) {
        host->step();
    }
    ASSERT_EQ(host->agentIndex(), agentsDone);
    // A copy and not a reference, so that later writes into record 0 would show as a difference.
    const AiAgent before = host->agents()[0];
    host->setGameMode(false);
    EXPECT_EQ(host->agentIndex(), agentsDone);
    world.setStart(cellIndex(40, 40));
    world.setGoal(cellIndex(45, 40));
    // The search works on its own copy of the settings, so the new start and goal must be loaded
    // before it is started.
    host->loadSettings();
    host->startSearch();
    host->step();
    ASSERT_TRUE(host->isFound());
    const AiAgent& written = host->agents()[static_cast<std::size_t>(agentsDone)];
    EXPECT_EQ(written.start, cellIndex(40, 40));
    EXPECT_EQ(written.goal, cellIndex(45, 40));
    // Five columns apart in the same row on open ground, so five moves.
    EXPECT_EQ(written.routeLength, 5);
    EXPECT_EQ(host->agents()[0].routeLength, before.routeLength);
    EXPECT_EQ(host->agents()[0].start, before.start);

    host->setRoutingView(true);
    PixelFrame frame(1000, 600);
    RecordingDeviceContext dc(&frame);
    host->paintRoutingView(&frame, dc);
    auto block = [&frame](CellIndex cell) {
        return frame.pixel(244 + 2 * cellX(cell), 44 + 2 * cellY(cell));
    };
    // White although the newly written record starts here, because the view draws record 0, whose
    // route runs between (10, 10) and (20, 15) and stays far away.
    EXPECT_EQ(block(cellIndex(40, 40)), 0xFFFFFFu);
    EXPECT_EQ(block(before.start), before.colour);
}

// One case stops in the middle of the run, where an ordinary agent's record is overwritten, and
// the other at its end, where the spare record is.
INSTANTIATE_TEST_SUITE_P(AgentsDone, LeavingGameModeTest, ::testing::Values(3, kAgentCount),
                         [](const ::testing::TestParamInfo<int>& agents) {
                             // These become parts of test names, which must be unique and hold no
                             // spaces or punctuation: After3Agents and RunDone.
                             return agents.param == kAgentCount
                                        ? std::string("RunDone")
                                        : "After" + std::to_string(agents.param) + "Agents";
                         });

TEST_F(SearchHostRunTest, RoutingViewShowsRecordZeroOutsideGameMode) {
    // With four directions the straight row is the only shortest way from (10, 10) to (20, 10).
    // With eight, a way that steps diagonally out of the row and back could also take ten moves.
    world.directionCount = 4;
    world.setGoal(cellIndex(20, 10));
    host->loadSettings();
    host->startSearch();
    host->step();
    ASSERT_TRUE(host->isFound());
    host->setRoutingView(true);
    PixelFrame frame(1000, 600);
    RecordingDeviceContext dc(&frame);
    host->paintRoutingView(&frame, dc);
    const std::uint32_t colour = host->agents()[0].colour;
    auto block = [&frame](int x, int y) { return frame.pixel(244 + 2 * x, 44 + 2 * y); };
    for (int x = 10; x < 20; ++x) {
        EXPECT_EQ(block(x, 10), colour) << x;
    }
    EXPECT_EQ(block(20, 10), 0xFFFFFFu); // the goal is not drawn
    EXPECT_EQ(block(9, 10), 0xFFFFFFu);
    EXPECT_EQ(block(15, 11), 0xFFFFFFu);
}

TEST_F(SearchHostRunTest, RoutingViewShowsAllFiveHundredRoutesInGameMode) {
    host->setGameMode(true);
    host->startSearch();
    stepUntilFinished();
    ASSERT_TRUE(host->isFinished());
    host->setRoutingView(true);
    PixelFrame frame(1000, 600);
    RecordingDeviceContext dc(&frame);
    host->paintRoutingView(&frame, dc);

    // Later agents paint over earlier ones; goals are not drawn.
    std::vector<std::uint32_t> expected(kCellCount);
    for (int cell = 0; cell < kCellCount; ++cell) {
        // Terrain 0 gives 255 and terrain 15 gives 15. The multiplication by 0x010101 copies that
        // byte into all three channels, so 15 becomes 0x0F0F0F.
        const auto grey = static_cast<std::uint32_t>((255 - 16 * world.cells[cell].terrain) & 255);
        expected[static_cast<std::size_t>(cell)] = grey * 0x010101u;
    }
    // The order matters: where routes cross, the agent with the higher index must win, as it does
    // in the painted frame.
    for (int k = 0; k < kAgentCount; ++k) {
        const AiAgent& record = host->agents()[static_cast<std::size_t>(k)];
        std::vector<CellIndex> cells = routeCells(*host, record);
        // Drops the goal only from its own route. Another agent's route that passes through the
        // cell still colours it.
        cells.pop_back();
        for (CellIndex cell : cells) {
            expected[cell] = record.colour;
        }
    }
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const std::uint32_t want = expected[cellIndex(x, y)];
            ASSERT_EQ(frame.pixel(244 + 2 * x, 44 + 2 * y), want) << x << "," << y;
            // Together with the pixel above, this checks two opposite corners of the cell's 2 by 2
            // block.
            ASSERT_EQ(frame.pixel(245 + 2 * x, 45 + 2 * y), want) << x << "," << y;
        }
    }

    // Outside Game Mode only record 0 is shown.
    host->setGameMode(false);
    PixelFrame single(1000, 600);
    RecordingDeviceContext singleDc(&single);
    host->paintRoutingView(&single, singleDc);
    const AiAgent& last = host->agents()[kAgentCount - 1];
    const AiAgent& first = host->agents()[0];
    bool lastStartIsOnFirstRoute = false;
    for (CellIndex cell : routeCells(*host, first)) {
        lastStartIsOnFirstRoute = lastStartIsOnFirstRoute || cell == last.start;
    }
    // The white pixel expected below proves that the last agent is hidden only if the first route
    // does not cover that cell.
    ASSERT_FALSE(lastStartIsOnFirstRoute);
    EXPECT_EQ(single.pixel(244 + 2 * cellX(last.start), 44 + 2 * cellY(last.start)), 0xFFFFFFu);
    EXPECT_EQ(single.pixel(244 + 2 * cellX(first.start), 44 + 2 * cellY(first.start)),
              first.colour);
}

} // namespace
} // namespace wayscout

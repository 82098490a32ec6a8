#include "host/search_host.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/recording_device_context.h"

namespace wayscout {
namespace {

class SearchHostTest : public ::testing::Test {
protected:
    SearchHostTest() {
        world.setStart(252, 128);
        world.setGoal(138, 128);
        world.fillTerrain(0);
        world.finishMap();
        host = std::make_unique<SearchHost>(world, random);
    }

    World world;
    RandomSequence random;
    std::unique_ptr<SearchHost> host;
};

TEST_F(SearchHostTest, AgentsTakeSevenDrawsEachInOrder) {
    RandomSequence replay;
    for (int i = 0; i < kAgentCount; ++i) {
        const AiAgent& agent = host->agents()[static_cast<std::size_t>(i)];
        const int red = replay.draw() % 255;
        const int green = replay.draw() % 255;
        const int blue = replay.draw() % 255;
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
    EXPECT_EQ(random.drawCount(), 3500u);
    EXPECT_EQ(random.state(), replay.state());
}

TEST_F(SearchHostTest, FirstAgentIsTheFirstSevenDrawsOfAFreshSequence) {
    // The sequence from state 1 begins 41, 18467, 6334, 26500, 19169, 15724, 11478.
    const AiAgent& first = host->agents()[0];
    EXPECT_EQ(first.colour, rgbPixel(41, 18467 % 255, 6334 % 255));
    EXPECT_EQ(first.start, cellIndex(2 + 19169 % 252, 2 + 26500 % 252));
    EXPECT_EQ(first.goal, cellIndex(2 + 11478 % 252, 2 + 15724 % 252));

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
    const std::array<HostDirection, 9> expected{
        {{-256, 2}, {1, 3}, {256, 0}, {-1, 1}, {-255, 6}, {257, 7}, {255, 4}, {-257, 5}, {0, 0}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(host->hostDirections()[i].offset, expected[i].offset) << i;
        EXPECT_EQ(host->hostDirections()[i].reverse, expected[i].reverse) << i;
    }
}

TEST_F(SearchHostTest, InitialState) {
    EXPECT_EQ(host->algorithmId(), 2);
    EXPECT_EQ(host->agentIndex(), 0);
    EXPECT_EQ(host->accumulatedTicks(), 0);
    EXPECT_FALSE(host->gameMode());
    EXPECT_FALSE(host->routingView());
}

// Ids no instance answers: every operation does nothing, in and out of Game Mode.
TEST_F(SearchHostTest, UnansweredIdsAreNoOperations) {
    for (AlgorithmId id : {0, 12, 13, 14, -1, 1000}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(host->answers(id));
        for (bool gameMode : {false, true}) {
            host->setGameMode(gameMode);
            host->selectAlgorithm(id);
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
            host->paint(&frame, dc);
            EXPECT_TRUE(dc.entries().empty());
            EXPECT_EQ(frame.pixel(999, 0), 0u);
        }
    }
}

TEST_F(SearchHostTest, RoutingViewReplacesTheSelectedView) {
    host->selectAlgorithm(0);
    host->setRoutingView(true);
    EXPECT_TRUE(host->routingView());
    PixelFrame frame(1000, 600);
    RecordingDeviceContext dc(&frame);
    host->paint(&frame, dc);
    ASSERT_FALSE(dc.entries().empty());
    EXPECT_EQ(dc.entries()[0].call, RecordingDeviceContext::Call::FillRect);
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

} // namespace
} // namespace wayscout

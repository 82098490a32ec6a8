#include <gtest/gtest.h>

#include <vector>

#include "search/common/route_writer.h"
#include "tests/case_name.h"

namespace wayscout {
namespace {

// A path as a list of moves from a seed; arrival directions by cell for the writer.
struct StraightPath {
    CellIndex seed;
    std::vector<int> moves;
    std::vector<int> arrival = std::vector<int>(kCellCount, 0);

    CellIndex walk() {
        CellIndex cell = seed;
        for (int move : moves) {
            cell = stepCell(cell, kDirectionOffsets[move]);
            arrival[cell] = move;
        }
        return cell;
    }

    // Walks the moves and writes the route to their last cell; returns that goal.
    CellIndex writeInto(AiAgent& record) {
        const CellIndex goal = walk();
        RouteWriter(record).writeFound(seed, goal, [&](CellIndex cell) { return arrival[cell]; });
        return goal;
    }
};

struct WrapCase {
    const char* name;
    int moves;
    int routeStart;
    int routeLength;
};

class RouteWriterWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(RouteWriterWrap, KeepsTheFirstMovesModulo2048) {
    const WrapCase c = GetParam();
    // A serpentine over distinct cells so the walk back is unambiguous.
    StraightPath path{cellIndex(1, 1), {}};
    int x = 1;
    int y = 1;
    int dx = 1;
    for (int i = 0; i < c.moves; ++i) {
        if ((dx > 0 && x == 253) || (dx < 0 && x == 1)) {
            path.moves.push_back(2);
            ++y;
            dx = -dx;
        } else {
            path.moves.push_back(dx > 0 ? 1 : 3);
            x += dx;
        }
    }
    AiAgent record;
    const CellIndex goal = path.writeInto(record);
    EXPECT_EQ(record.routeStart, c.routeStart);
    EXPECT_EQ(record.routeLength, c.routeLength);
    for (int i = 0; i < record.routeLength; ++i) {
        ASSERT_EQ(record.routeSteps[record.routeStart + i], path.moves[i]) << i;
    }
    for (int i = 0; i < 2048 - c.moves && i < record.routeStart; ++i) {
        ASSERT_EQ(record.routeSteps[i], 0) << i;
    }
    EXPECT_EQ(record.start, path.seed);
    EXPECT_EQ(record.goal, goal);
    EXPECT_EQ(record.cursorIndex, record.routeStart);
    EXPECT_EQ(record.agentFlags & 3, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, RouteWriterWrap,
    ::testing::Values(
        WrapCase{.name = "no moves", .moves = 0, .routeStart = 2048, .routeLength = 0},
        WrapCase{.name = "three moves", .moves = 3, .routeStart = 2045, .routeLength = 3},
        WrapCase{.name = "five moves", .moves = 5, .routeStart = 2043, .routeLength = 5},
        WrapCase{.name = "one short of a full record",
                 .moves = 2047,
                 .routeStart = 1,
                 .routeLength = 2047},
        WrapCase{.name = "a full record", .moves = 2048, .routeStart = 2048, .routeLength = 0},
        WrapCase{
            .name = "two past a full record", .moves = 2050, .routeStart = 2046, .routeLength = 2}),
    CaseName{});

TEST(RouteWriter, RightRightDownFillsTheLastThreeBytes) {
    StraightPath path{cellIndex(10, 10), {1, 1, 2}};
    AiAgent record;
    path.writeInto(record);
    EXPECT_EQ(record.routeStart, 2045);
    EXPECT_EQ(record.routeLength, 3);
    EXPECT_EQ(record.routeSteps[2045], 1);
    EXPECT_EQ(record.routeSteps[2046], 1);
    EXPECT_EQ(record.routeSteps[2047], 2);
}

TEST(RouteWriter, NoPathClearsOnlyTheLength) {
    StraightPath path{cellIndex(10, 10), {1, 2}};
    AiAgent record;
    const CellIndex goal = path.writeInto(record);
    RouteWriter(record).writeNoPath();
    EXPECT_EQ(record.routeLength, 0);
    EXPECT_EQ(record.routeSteps[2047], 2);
    EXPECT_EQ(record.start, path.seed);
    EXPECT_EQ(record.goal, goal);
}

TEST(RouteWriter, ACycleOfArrivalDirectionsEndsTheWalk) {
    // Two cells pointing at each other, never reaching the seed.
    std::vector<int> arrival(kCellCount, 0);
    const CellIndex a = cellIndex(50, 50);
    const CellIndex b = cellIndex(51, 50);
    arrival[a] = 3; // parent is a + 1 = b
    arrival[b] = 1; // parent is b - 1 = a
    AiAgent record;
    RouteWriter(record).writeFound(cellIndex(5, 5), a,
                                   [&](CellIndex cell) { return arrival[cell]; });
    // 65536 moves written, a multiple of 2048: nothing left to show.
    EXPECT_EQ(record.routeLength, 0);
    EXPECT_EQ(record.routeStart, 2048);
}

} // namespace
} // namespace wayscout

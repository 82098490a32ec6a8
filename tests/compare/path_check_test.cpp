// The answer check every solver goes through: what counts as a path of the problem, and
// how a reported answer is judged against the exact least cost.
#include "compare/path_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/world.h"

namespace wayscout::compare {
namespace {

// Runs measurePath on hand-written cell lists over open ground with a single wall at (6, 5), then
// runs judge on a table of answers. measurePath gives a length only for a list that fits the
// problem's ends and moves by legal steps; judge weighs that optional length against the finder's
// claim and the least cost. The fixture sets the wall before finishMap and builds the grid only
// afterwards. The world is declared before the grid, so it is destroyed after it.
class PathCheckTest : public ::testing::Test {
protected:
    PathCheckTest() {
        world_->fillTerrain(0);
        world_->cells[cellIndex(6, 5)].terrain = kWall;
        world_->finishMap();
        grid_ = std::make_unique<ComparisonGrid>(*world_);
    }

    std::unique_ptr<World> world_ = std::make_unique<World>();
    std::unique_ptr<ComparisonGrid> grid_;
};

TEST_F(PathCheckTest, CountsStraightAndDiagonalMoves) {
    // Steps one and four are straight, two and three diagonal, so the cost is 2 + 2 * 1.4 = 4.8.
    // The last two cells lie beside the wall without entering it.
    const std::vector<CellIndex> cells{cellIndex(2, 2), cellIndex(3, 2), cellIndex(4, 3),
                                       cellIndex(5, 4), cellIndex(5, 5)};
    const auto length = measurePath(*grid_, 8, {cells.front(), cells.back()}, cells);
    ASSERT_TRUE(length);
    EXPECT_EQ(length->straightMoves, 2);
    EXPECT_EQ(length->diagonalMoves, 2);
    EXPECT_EQ(length->moves(), 4);
    EXPECT_DOUBLE_EQ(length->cost(1.4), 4.8);
}

TEST_F(PathCheckTest, RefusesWhatIsNoPathOfTheProblem) {
    const CellIndex a = cellIndex(2, 2);
    const CellIndex b = cellIndex(3, 2);
    const CellIndex c = cellIndex(3, 3);
    struct Case {
        const char* what;
        int directions;
        GridProblem problem;
        std::vector<CellIndex> cells;
    };
    // In the last row the ends match the problem, so only the repeated cell can get it refused.
    // The row before it pairs cells 255 columns apart, which must not pass as neighbours.
    const std::vector<Case> cases{
        {"a diagonal under 4 directions", 4, {a, c}, {a, c}},
        {"a jump over a cell", 8, {a, cellIndex(4, 2)}, {a, cellIndex(4, 2)}},
        {"a step onto a wall",
         8,
         {cellIndex(5, 5), cellIndex(6, 5)},
         {cellIndex(5, 5), cellIndex(6, 5)}},
        {"a start that is not the problem's", 8, {a, c}, {b, c}},
        {"an end short of the goal", 8, {a, c}, {a, b}},
        {"no cells at all", 8, {a, c}, {}},
        {"a row's end joined to the next row's start",
         8,
         {cellIndex(255, 5), cellIndex(0, 6)},
         {cellIndex(255, 5), cellIndex(0, 6)}},
        {"standing still", 8, {a, b}, {a, a, b}},
    };
    for (const Case& test : cases) {
        EXPECT_FALSE(measurePath(*grid_, test.directions, test.problem, test.cells)) << test.what;
    }
}

TEST_F(PathCheckTest, AcceptsTheOneCellPathOfAStartThatIsTheGoal) {
    const CellIndex a = cellIndex(9, 9);
    // One cell means no step, yet the result must hold a length of zero moves, unlike the empty
    // list, which is refused.
    const auto length = measurePath(*grid_, 4, {a, a}, std::vector<CellIndex>{a});
    ASSERT_TRUE(length);
    EXPECT_EQ(length->moves(), 0);
}

TEST(JudgeTest, JudgesEveryKindOfAnswer) {
    const PathLength five{5, 0};
    const PathLength four{2, 2}; // 4.8 at 1.4
    struct Case {
        bool found;
        std::optional<PathLength> path;
        std::optional<double> least;
        Agreement expected;
    };
    const std::vector<Case> cases{
        {true, five, 5.0, Agreement::Exact},
        {false, std::nullopt, std::nullopt, Agreement::NoPathBoth},
        {true, five, 4.8, Agreement::Longer},
        {false, std::nullopt, 4.8, Agreement::Missed},
        {true, std::nullopt, 5.0, Agreement::Invalid},  // reported found, path refused
        {true, five, std::nullopt, Agreement::Invalid}, // a path where none exists
        {true, four, 5.0, Agreement::Invalid},          // cheaper than the least cost
        {true, four, 4.8, Agreement::Exact},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The rows have no names, so a failure reports the row's index.
        const Case& test = cases[i];
        EXPECT_EQ(judge(test.found, test.path, test.least, 1.4), test.expected) << "case " << i;
    }
}

} // namespace
} // namespace wayscout::compare

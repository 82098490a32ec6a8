// How a reported answer is judged against the exact least cost.
#include "compare/agreement.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace wayscout::compare {
namespace {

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
        const Case& test = cases[i];
        EXPECT_EQ(judge(test.found, test.path, test.least, 1.4), test.expected) << "case " << i;
    }
}

} // namespace
} // namespace wayscout::compare

/*
 * Feeds scenario texts to the parser and compares the problems, or the refusal with its line
 * number, to fixed expectations. Parsed problems then go to the fit check against a map size, and
 * to the writer, whose text is parsed again. The two helpers carry the shared path from fixture
 * file to text to problem list. Line numbers count from 1 with the version line first, so in a
 * file without blank lines problem n stands on line n + 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/world/refusal_cases.h"
#include "world/benchmark_scenario.h"

namespace wayscout {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as they are in the file. A fixture that cannot be opened yields
// an empty string, which the parser then refuses as an empty file, so the failure shows up in the
// caller.
std::string fixture(const std::string& name) {
    std::ifstream file(fs::path(WAYSCOUT_BENCHMARK_DATA_DIR) / name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A refusal is recorded as a test failure with its line and message, but the caller goes on with
// an empty list. Callers therefore assert the size before they index into the result.
std::vector<BenchmarkProblem> parsed(const std::string& text) {
    FileRefusal refusal;
    auto problems = parseBenchmarkScenario(text, refusal);
    EXPECT_TRUE(problems) << refusal.line << ": " << refusal.message;
    return problems.value_or(std::vector<BenchmarkProblem>{});
}

TEST(BenchmarkScenario, SharedFilesReadWhole) {
    struct Case {
        const char* file;
        std::size_t problems;
        int size;
        const char* lastLine; // the last problem as its fields
    };
    // A null last line skips the field check for that file; its count, its fit and its line
    // numbers are still checked.
    const Case cases[] = {
        {"arena.map.scen", 160, 49, "15 maps/dao/arena.map 1 7 47 46 62.15430000"},
        {"random-32-32-10.map.scen", 461, 32, nullptr},
        {"Berlin_1_256.map.scen", 60, 256, "75 Berlin_1_256.map 16 236 163 23 303.70562748"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<BenchmarkProblem> problems = parsed(fixture(c.file));
        // This must stop the test on a mismatch, since front() and back() below are undefined on
        // an empty list.
        ASSERT_EQ(problems.size(), c.problems);
        EXPECT_EQ(findMisfit(problems, c.size, c.size), std::nullopt);
        EXPECT_EQ(problems.front().line, 2);
        EXPECT_EQ(problems.back().line, static_cast<int>(c.problems) + 1);
        if (c.lastLine != nullptr) {
            const BenchmarkProblem& p = problems.back();
            char fields[200];
            // The length is compared as text with eight decimals, which avoids comparing floating
            // point values bit for bit.
            std::snprintf(fields, sizeof fields, "%d %s %d %d %d %d %.8f", p.bucket,
                          p.mapName.c_str(), p.startX, p.startY, p.goalX, p.goalY, p.optimalLength);
            EXPECT_STREQ(fields, c.lastLine);
        }
    }
}

TEST(BenchmarkScenario, MalformedFilesAreRefusedAtTheirLine) {
    const std::string version = "version 1\n";
    const RefusalCase cases[] = {
        {"Empty", "", 1, "the file is empty"},
        {"NoVersion", "0\ta.map\t4\t4\t0\t0\t1\t1\t1.4\n", 1, "expected 'version 1'"},
        {"VersionWord", "version one\n", 1, "expected 'version 1'"},
        {"TooFewFields", version + "0\ta.map\t4\t4\t0\t0\t1\t1\n", 2, "too few fields (8 of 9)"},
        {"TooManyFields", version + "\n0 a.map 4 4 0 0 1 1 1.4 9\n", 3,
         "too many fields (10 of 9)"},
        {"NegativeCoordinate", version + "0\ta.map\t4\t4\t-1\t0\t1\t1\t1.4\n", 2,
         "start x needs a whole number, not '-1'"},
        {"FractionalGoal", version + "0\ta.map\t4\t4\t0\t0\t1.5\t1\t1.4\n", 2,
         "goal x needs a whole number"},
        {"ZeroWidth", version + "0\ta.map\t0\t4\t0\t0\t1\t1\t1.4\n", 2, "has no cells"},
        {"LengthNotANumber", version + "0\ta.map\t4\t4\t0\t0\t1\t1\tfar\n", 2,
         "the optimal length needs a number from 0, not 'far'"},
        {"NegativeLength", version + "0\ta.map\t4\t4\t0\t0\t1\t1\t-2\n", 2, "optimal length"},
        {"InfiniteLength", version + "0\ta.map\t4\t4\t0\t0\t1\t1\tinf\n", 2, "optimal length"},
    };
    expectRefusals(cases, [](const std::string& text, FileRefusal& refusal) {
        return parseBenchmarkScenario(text, refusal).has_value();
    });
}

TEST(BenchmarkScenario, ProblemsMustFitTheMapGiven) {
    // This input also covers the version spelled 1.0 and CR LF line endings. Its start 4,3 and
    // goal 4,3 are the largest coordinates a 5 x 4 map allows, so the exact size must pass.
    const std::vector<BenchmarkProblem> problems =
        parsed("version 1.0\r\n0\tm.map\t5\t4\t4\t3\t0\t0\t5\r\n"
               "0\tm.map\t5\t4\t0\t0\t4\t3\t5\r\n");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(findMisfit(problems, 5, 4), std::nullopt);
    struct Case {
        int width;
        int height;
        const char* message;
    };
    // One case differs in width alone and the other in height alone. The second map is larger than
    // the stated one and is still a misfit, because the sizes have to be equal.
    const Case cases[] = {
        {4, 4, "the map 'm.map' is 5 x 4, the map given 4 x 4"},
        {5, 5, "the map 'm.map' is 5 x 4, the map given 5 x 5"},
    };
    for (const Case& c : cases) {
        const std::optional<FileRefusal> misfit = findMisfit(problems, c.width, c.height);
        ASSERT_TRUE(misfit);
        EXPECT_EQ(misfit->line, 2);
        EXPECT_EQ(misfit->message, c.message);
    }
    std::vector<BenchmarkProblem> outside = problems;
    outside[1].goalY = 4;
    EXPECT_EQ(findMisfit(outside, 5, 4)->message, "goal 4,4 lies outside the 5 x 4 map");
    EXPECT_EQ(findMisfit(outside, 5, 4)->line, 3);
    // Now both problems are wrong, and the earlier one in the list is the one reported.
    outside[0].startX = 5;
    EXPECT_EQ(findMisfit(outside, 5, 4)->message, "start 5,3 lies outside the 5 x 4 map");
}

TEST(BenchmarkScenario, WrittenProblemsReadBack) {
    const std::vector<BenchmarkProblem> problems = parsed(fixture("arena.map.scen"));
    const std::string text = formatBenchmarkScenario(problems);
    EXPECT_TRUE(text.starts_with("version 1\n0\tmaps/dao/arena.map\t49\t49\t1\t11\t1\t12\t"
                                 "1.00000000\n"));
    const std::vector<BenchmarkProblem> again = parsed(text);
    ASSERT_EQ(again.size(), problems.size());
    for (std::size_t i = 0; i < problems.size(); ++i) {
        // Each problem is formatted alone as a list of one, so a difference points at a single
        // problem and lengths need to agree only to the eight decimals written.
        EXPECT_EQ(formatBenchmarkScenario({&again[i], 1}),
                  formatBenchmarkScenario({&problems[i], 1}));
        // Line numbers survive the round trip because the writer puts one version line first and
        // then one line for each problem.
        EXPECT_EQ(again[i].line, problems[i].line);
    }
}

} // namespace
} // namespace wayscout

// Two files written as one: a map and its scenario are both replaced or both left as they
// were, one file is never both of the pair, and two writers of the same pair take turns.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "platform/safe_file_writer.h"
#include "tests/reliability/child_process.h"
#include "tests/reliability/writer_test_support.h"

namespace wayscout {
namespace {

class FilePair : public SafeFileWriter {
protected:
    fs::path map() const { return dir_ / "arena.map"; }
    fs::path scenario() const { return dir_ / "arena.map.scen"; }
    FilePairWriteResult writePair(const Bytes& mapBytes, const Bytes& scenarioBytes) {
        return writeFilePairSafely({map().string(), mapBytes},
                                   {scenario().string(), scenarioBytes});
    }
};

TEST_F(FilePair, WritesBothNewOrOverAnOldPair) {
    for (std::uint8_t seed : {1, 3}) {
        SCOPED_TRACE(seed);
        const FilePairWriteResult result = writePair(pattern(500, seed), pattern(700, seed + 1));
        ASSERT_TRUE(result.written) << result.failedPath << ": " << result.failure;
        EXPECT_EQ(readBytes(map()), pattern(500, seed));
        EXPECT_EQ(readBytes(scenario()), pattern(700, seed + 1));
        EXPECT_EQ(entries(), 2u);
    }
}

// The scenario meets the file size limit after the map was written in full: neither file of
// the old pair changes, and neither temporary file is left.
TEST_F(FilePair, AFailedScenarioKeepsTheOldMapToo) {
    const Bytes oldMap = pattern(500, 1);
    const Bytes oldScenario = pattern(700, 2);
    place(map(), oldMap);
    place(scenario(), oldScenario);
    expectCleanReport(runInChild([&]() -> std::string {
        const rlimit limit{8192, 8192};
        setrlimit(RLIMIT_FSIZE, &limit);
        const FilePairWriteResult result = writePair(pattern(4000, 3), pattern(20000, 4));
        if (result.written) {
            return "written";
        }
        return result.failedPath == scenario().string() && result.failure == "File too large"
                   ? ""
                   : result.failedPath + ": " + result.failure;
    }));
    EXPECT_EQ(readBytes(map()), oldMap);
    EXPECT_EQ(readBytes(scenario()), oldScenario);
    EXPECT_EQ(entries(), 2u);
}

TEST_F(FilePair, OneFileIsNeverBoth) {
    place(map(), pattern(500, 1));
    fs::create_symlink("arena.map", dir_ / "link.map");
    fs::create_hard_link(map(), dir_ / "hard.map");
    const std::string same = map().string();
    for (const std::string& other :
         {same, (dir_ / "link.map").string(), (dir_ / "." / "arena.map").string(),
          (dir_ / "hard.map").string()}) {
        SCOPED_TRACE(other);
        const FilePairWriteResult result =
            writeFilePairSafely({same, pattern(10, 2)}, {other, pattern(10, 3)});
        EXPECT_FALSE(result.written);
        EXPECT_EQ(result.failedPath, other);
        EXPECT_EQ(result.failure, "the same file as the other of the pair");
        EXPECT_EQ(readBytes(map()), pattern(500, 1));
        EXPECT_EQ(entries(), 3u);
    }
}

// The first writer is held after its map's temporary file has begun; the second waits, so
// the pair is the second's, never one's map beside the other's scenario.
TEST_F(FilePair, WritersOfOnePairTakeTurns) {
    place(map(), pattern(500, 1));
    place(scenario(), pattern(700, 2));
    const auto writer = [&](std::size_t size, std::uint8_t seed) {
        return [this, size, seed]() -> std::string {
            const FilePairWriteResult result = writePair(pattern(size, seed), pattern(size, seed));
            return result.written ? "" : result.failedPath + ": " + result.failure;
        };
    };
    RunningChild first(writer(kLongWrite, 3));
    ASSERT_TRUE(waitForTemporary(dir_));
    kill(first.pid(), SIGSTOP);
    RunningChild second(writer(1000, 4));
    // Long enough for the second to finish were it not made to wait.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    kill(first.pid(), SIGCONT);
    expectCleanReport(first.wait());
    expectCleanReport(second.wait());
    EXPECT_EQ(readBytes(map()), pattern(1000, 4));
    EXPECT_EQ(readBytes(scenario()), pattern(1000, 4));
    EXPECT_EQ(entries(), 2u);
}

} // namespace
} // namespace wayscout

// The limits a user or a scheduler puts on the runner: a file size, an address space.
// Reaching one ends the run with one line and status 2, never a signal or an abort.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include "cli_process.h"

namespace wayscout::cli {
namespace {

void expectOneLine(const CliResult& result, const std::vector<std::string>& messages) {
    EXPECT_EQ(result.status, 2);
    ASSERT_FALSE(result.err.empty());
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_TRUE(result.err.starts_with("wayscout-cli: ")) << result.err;
    bool named = false;
    for (const std::string& message : messages) {
        named = named || result.err.find(message) != std::string::npos;
    }
    EXPECT_TRUE(named) << result.err;
}

TEST(CliLimits, AFileSizeLimitOnStandardOutputIsAWriteError) {
    CliSetup setup;
    setup.limits = {{RLIMIT_FSIZE, 200}}; // the usage text is longer, the one line shorter
    expectOneLine(runCli({"--help"}, setup),
                  {"cannot write to standard output: write error: File too large"});
}

// Many workers under a small address space: the memory or the threads run out first.
TEST(CliLimits, RunningOutOfMemoryOrThreadsIsOneLine) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory needs more than any address space limit";
#endif
    CliSetup setup;
    setup.limits = {{RLIMIT_AS, std::uint64_t{512} << 20}};
    setup.timeoutSeconds = 120;
    const std::vector<std::string> commands[] = {
        {"bench", "--no-pathfinding", "--warmup", "0", "--jobs", "1024"},
        {"game", "--algorithm", "all", "--jobs", "1024"}};
    for (const std::vector<std::string>& args : commands) {
        SCOPED_TRACE(args.front());
        expectOneLine(runCli(args, setup),
                      {"wayscout-cli: out of memory", "cannot start a worker thread"});
    }
}

} // namespace
} // namespace wayscout::cli

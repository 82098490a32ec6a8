// A map is read from a file of known length. Anything else given as a map (a named pipe,
// whose open would wait for a writer; a device that never ends; a /proc file that waits for
// news) is unreadable at once, and the map stays as it was, with its border and labels fresh.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/reliability/child_process.h"
#include "world/tga_map.h"

namespace wayscout {
namespace {

namespace fs = std::filesystem;

// Seconds after which a load that has not returned counts as hanging.
constexpr unsigned kHangSeconds = 20;
// What a refusal may take at most, so the window that asked for it stays responsive.
constexpr auto kPromptRefusal = std::chrono::seconds(1);

TEST(MapLoading, OnlyRegularFilesAreRead) {
    const fs::path pipe =
        fs::path(::testing::TempDir()) / ("wayscout-load-pipe-" + std::to_string(getpid()));
    fs::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    for (const fs::path& path :
         {pipe, fs::path("/dev/zero"), fs::path("/dev/urandom"), fs::path("/proc/kmsg")}) {
        SCOPED_TRACE(path.string());
        const ChildOutcome outcome = runInChild([&]() -> std::string {
            alarm(kHangSeconds);
            auto world = std::make_unique<World>();
            world->fillTerrain(4);
            const auto start = std::chrono::steady_clock::now();
            if (loadTgaMap(*world, path.string())) {
                return "reported readable";
            }
            if (std::chrono::steady_clock::now() - start > kPromptRefusal) {
                return "refused only after more than a second";
            }
            if (world->terrainAt(50, 50) != 4 || world->terrainAt(0, 50) != kWall ||
                world->groupCount != 2) {
                return "the map changed or was not finished";
            }
            return {};
        });
        EXPECT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
        EXPECT_EQ(outcome.report, "");
    }
    fs::remove(pipe);
}

} // namespace
} // namespace wayscout

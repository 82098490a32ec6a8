// The runner opens its picture module, and with it Qt, only when a picture is asked for: a
// command that draws nothing starts without mapping Qt's libraries, and a runner whose
// module is missing still does all but drawing, refusing a drawing with one line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cli_process.h"

namespace wayscout::cli {
namespace {

namespace fs = std::filesystem;

std::string shared(const char* name) {
    return (fs::path(WAYSCOUT_BENCHMARK_DATA_DIR) / name).string();
}

// The dynamic loader's account of the libraries it looks for goes to standard error.
CliResult runWatchingLibraries(const std::vector<std::string>& args) {
    CliSetup setup;
    setup.setEnvironment = {{"LD_DEBUG", "libs"}, {"QT_QPA_PLATFORM", "offscreen"}};
    return runCli(args, setup);
}

bool loadedQt(const CliResult& result) {
    return result.err.find("libQt6") != std::string::npos;
}

class PictureModule : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("wayscout_module_" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_F(PictureModule, OnlyCommandsThatDrawLoadQt) {
    const std::string map = shared("arena.map");
    const std::string scen = shared("arena.map.scen");
    const std::vector<std::vector<std::string>> drawingNothing = {
        {"run", "--generate", "Clear Path", "--start", "10,10", "--goal", "11,10"},
        {"game", "--algorithm", "v4", "--generate", "Clear Path", "--json"},
        {"scen", "--map", map, "--scen", scen, "--algorithm", "v4", "--json"},
        {"export", "--generate", "Clear Path", "--out", (dir_ / "out.map").string()},
        {"bench", "--map", map, "--scen", scen, "--no-pathfinding", "--warmup", "0", "--shard",
         "1/20", "--json"},
    };
    for (const std::vector<std::string>& args : drawingNothing) {
        SCOPED_TRACE(args.front());
        const CliResult result = runWatchingLibraries(args);
        EXPECT_EQ(result.status, 0);
        EXPECT_FALSE(loadedQt(result));
    }
    // The same watch sees Qt come in as soon as a picture is drawn.
    const CliResult render =
        runWatchingLibraries({"render", "--out", (dir_ / "frame.png").string()});
    EXPECT_EQ(render.status, 0);
    EXPECT_TRUE(loadedQt(render));
}

TEST_F(PictureModule, AMissingModuleRefusesOnlyTheDrawing) {
    // A runner alone in a folder of its own: no module beside it, none installed below it.
    const fs::path alone = dir_ / "bin" / "wayscout-cli";
    fs::create_directories(alone.parent_path());
    std::error_code linkError;
    fs::create_hard_link(WAYSCOUT_CLI_PATH, alone, linkError);
    if (linkError) {
        fs::copy_file(WAYSCOUT_CLI_PATH, alone);
    }
    CliSetup setup;
    setup.program = alone.string();

    EXPECT_EQ(
        runCli({"run", "--generate", "Clear Path", "--start", "10,10", "--goal", "11,10"}, setup)
            .status,
        0);
    const CliResult render = runCli({"render", "--out", (dir_ / "frame.png").string()}, setup);
    EXPECT_EQ(render.status, 2);
    EXPECT_EQ(render.err.find('\n'), render.err.size() - 1) << render.err;
    EXPECT_NE(render.err.find("render draws with wayscout-cli-pictures.so, which cannot be loaded"),
              std::string::npos)
        << render.err;
    EXPECT_FALSE(fs::exists(dir_ / "frame.png"));
}

} // namespace
} // namespace wayscout::cli

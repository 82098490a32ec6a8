#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cli_process.h"

namespace wayscout::cli {
namespace {

struct ErrorCase {
    std::vector<std::string> args;
    std::string message; // a part of the one line on stderr
};

// Every failure: status 2, nothing on stdout, one line on stderr that names the problem.
void expectUsageError(const ErrorCase& c) {
    std::string joined;
    for (const std::string& arg : c.args) {
        joined += "[" + arg + "] ";
    }
    SCOPED_TRACE(joined);
    const CliResult result = runCli(c.args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    ASSERT_FALSE(result.err.empty());
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_TRUE(result.err.starts_with("wayscout-cli: ")) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
}

TEST(CliErrors, BadArguments) {
    const ErrorCase cases[] = {
        {{}, "no subcommand"},
        {{"walk"}, "unknown subcommand 'walk'"},
        {{"run", "--bogus"}, "unknown option '--bogus'"},
        {{"run", "extra"}, "unknown option 'extra'"},
        {{"game", "--steps", "0"}, "--steps needs a whole number from 1"},
        {{"run", "--algorithm", "0"}, "unknown algorithm '0'"},
        {{"run", "--algorithm", "12"}, "unknown algorithm '12'"},
        {{"run", "--algorithm", "all"}, "unknown algorithm 'all'"},
        {{"game", "--algorithm", "quickest"}, "unknown algorithm 'quickest'"},
        {{"run", "--start", "256,10"}, "outside the grid"},
        {{"run", "--goal", "-1,5"}, "outside the grid"},
        {{"run", "--start", "10"}, "--start needs a cell X,Y, not '10'"},
        {{"run", "--goal", "1,2,3"}, "--goal needs a cell X,Y"},
        {{"run", "--start", "a,b"}, "--start needs a cell X,Y"},
        {{"run", "--budget", "0"}, "--budget needs a whole number from 1"},
        {{"run", "--budget", "12x"}, "--budget needs a whole number"},
        {{"run", "--budget", "99999999999"}, "--budget needs a whole number"},
        {{"run", "--budget"}, "--budget needs a value"},
        {{"run", "--steps", "-3"}, "--steps needs a whole number"},
        {{"run", "--uniform-cost", "abc"}, "--uniform-cost needs a number from 0 to 16"},
        {{"run", "--uniform-cost", "-1"}, "--uniform-cost needs a number"},
        {{"run", "--uniform-cost", "nan"}, "--uniform-cost needs a number"},
        {{"run", "--terrain-cost", "17"}, "--terrain-cost needs a number"},
        {{"run", "--uniform-cost", "2", "--terrain-cost", "1"}, "one of --uniform-cost"},
        {{"run", "--diagonal-cost", "2"}, "--diagonal-cost needs 1.0 or 1.4"},
        {{"run", "--directions", "6"}, "--directions needs 4 or 8"},
        {{"run", "--distance", "euclid"}, "--distance needs manhattan"},
        {{"run", "--presearch", "maybe"}, "--presearch needs on or off"},
        {{"run", "--json=1"}, "--json takes no value"},
        {{"run", "--map", "a.tga", "--generate", "Grid"}, "one of --map and --generate"},
        {{"run", "--generate", "Maze of Doom"}, "unknown map generator 'Maze of Doom'"},
        // A control character in an argument is shown escaped, so the message stays one line.
        {{"run", "--bo\ngus"}, "unknown option '--bo\\ngus'"},
        {{"run\r"}, "unknown subcommand 'run\\r'"},
        {{"run", "--algorithm", "a\tb"}, "unknown algorithm 'a\\tb'"},
        {{"run", "--algorithm", ""}, "unknown algorithm ''"},
        {{"run", "--start", "10,256"}, "outside the grid"},
        {{"run", "--budget", "2147483648"}, "--budget needs a whole number"},
        {{"game", "--map"}, "--map needs a value"},
        {{"run", "--map", ""}, "--map needs a file name"},
    };
    for (const ErrorCase& c : cases) {
        expectUsageError(c);
    }
}

TEST(CliErrors, UnreadableMapFiles) {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("wayscout_cli_maps_" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    const std::string missing = (directory / "missing.tga").string();
    for (const char* subcommand : {"run", "game"}) {
        expectUsageError({{subcommand, "--map", missing}, "no such file"});
        expectUsageError({{subcommand, "--map", directory.string()}, "it is a directory"});
    }
    const std::string locked = (directory / "locked.tga").string();
    std::ofstream(locked) << "x";
    chmod(locked.c_str(), 0);
    if (access(locked.c_str(), R_OK) == 0) {
        std::filesystem::remove_all(directory);
        GTEST_SKIP() << "running with the right to read any file";
    }
    expectUsageError({{"run", "--map", locked}, "Permission denied"});
    std::filesystem::remove_all(directory);
}

// Whatever is given as a map, even with the right to read every file: one line, status 2.
TEST(CliErrors, MapsThatAreNotReadableFiles) {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("wayscout_cli_odd_" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    const std::string file = (directory / "map.tga").string();
    std::ofstream(file) << "x";
    const std::string pipe = (directory / "pipe.tga").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const ErrorCase cases[] = {
        {{"run", "--map", file + "/inner.tga"}, "no such file"},
        {{"run", "--map", "new\nline.tga"}, "'new\\nline.tga': no such file"},
        {{"run", "--map", pipe}, "not a regular file"},
        {{"game", "--map", "/dev/zero"}, "not a regular file"},
    };
    for (const ErrorCase& c : cases) {
        expectUsageError(c);
    }
    std::filesystem::remove_all(directory);
}

TEST(CliHelp, DocumentsEverySubcommandAndOption) {
    const CliResult top = runCli({"--help"});
    EXPECT_EQ(top.status, 0);
    EXPECT_EQ(top.err, "");
    for (const char* subcommand : {"run", "game"}) {
        EXPECT_NE(top.out.find(std::string("  ") + subcommand + " "), std::string::npos);
    }
    const std::vector<std::string> shared{
        "--map",          "--generate",      "--algorithm",   "--start",
        "--goal",         "--directions",    "--distance",    "--uniform-cost",
        "--terrain-cost", "--diagonal-cost", "--presearch",   "--budget",
        "--json",         "--help",          "\"Pipe Maze\"", "dijkstra"};
    for (const char* subcommand : {"run", "game"}) {
        const CliResult help = runCli({subcommand, "--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        for (const std::string& option : shared) {
            EXPECT_NE(help.out.find(option), std::string::npos) << subcommand << " " << option;
        }
    }
    for (const char* subcommand : {"run", "game"}) {
        EXPECT_NE(runCli({subcommand, "--help"}).out.find("--steps N"), std::string::npos)
            << subcommand;
    }
    EXPECT_NE(runCli({"game", "--help"}).out.find("ID|NAME|all"), std::string::npos);
}

} // namespace
} // namespace wayscout::cli

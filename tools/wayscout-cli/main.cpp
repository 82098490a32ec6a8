// wayscout-cli: the workbench without its window. Each subcommand sets up a World and a
// search host as the workbench would and reports what it shows; the table below lists
// them, so a new subcommand is one function in its own file and one row here.
#include <signal.h>

#include <array>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "tools/wayscout-cli/commands/subcommands.h"
#include "tools/wayscout-cli/options/shared_options.h"
#include "tools/wayscout-cli/output/standard_output.h"
#include "tools/wayscout-cli/output/text_format.h"

namespace {

using wayscout::cli::UsageError;

struct Subcommand {
    std::string_view name;
    int (*run)(std::span<const std::string_view> args, std::ostream& out);
    std::string_view summary;
};

constexpr std::array kSubcommands{
    Subcommand{"run", wayscout::cli::runCommand, "one search from start to finish"},
    Subcommand{"game", wayscout::cli::gameCommand, "a Game Mode run of 500 agents"},
    Subcommand{"render", wayscout::cli::renderCommand, "the window's frame as a PNG file"},
    Subcommand{"bench", wayscout::cli::benchCommand, "the searches against peers, side by side"},
    Subcommand{"scen", wayscout::cli::scenCommand, "a benchmark scenario's problems on its map"},
    Subcommand{"export", wayscout::cli::exportCommand,
               "a map, and its problems, as benchmark files"},
    Subcommand{"merge", wayscout::cli::mergeCommand,
               "the shards of one game, scen or bench batch, joined"},
    Subcommand{"trace-diff", wayscout::cli::traceDiffCommand, "where two search traces part"},
};

void printUsage(std::ostream& out) {
    out << "Usage: wayscout-cli SUBCOMMAND [options]\n\nSubcommands:\n";
    for (const Subcommand& subcommand : kSubcommands) {
        out << "  " << subcommand.name;
        for (std::size_t i = subcommand.name.size(); i < 12; ++i) {
            out << ' ';
        }
        out << subcommand.summary << '\n';
    }
    out << "\n'wayscout-cli SUBCOMMAND --help' lists a subcommand's options and\n"
           "'wayscout-cli --version' prints the version.\n"
           "Bad arguments, unreadable map files and output that cannot be written end\n"
           "with a one-line message and status 2.\n";
}

int dispatch(std::span<const std::string_view> args) {
    if (args.empty()) {
        throw UsageError("no subcommand given (see --help)");
    }
    const std::string_view name = args.front();
    if (name == "--help" || name == "-h" || name == "help") {
        printUsage(std::cout);
        return 0;
    }
    if (name == "--version") {
        std::cout << "wayscout-cli " WAYSCOUT_VERSION "\n";
        return 0;
    }
    for (const Subcommand& subcommand : kSubcommands) {
        if (subcommand.name == name) {
            return subcommand.run(args.subspan(1), std::cout);
        }
    }
    throw UsageError("unknown subcommand '" + std::string(name) + "' (see --help)");
}

} // namespace

int main(int argc, char** argv) {
    // A file size limit makes a write fail with "File too large", told like any other
    // failed write, instead of ending the process without a word.
    signal(SIGXFSZ, SIG_IGN);
    wayscout::cli::takeStandardOutput();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    int status = 0;
    // Memory and threads are limits like any other: running out of either ends the run
    // with one line, as bad arguments do.
    try {
        status = dispatch(args);
    } catch (const UsageError& error) {
        std::cerr << "wayscout-cli: " << wayscout::cli::oneLine(error.what()) << '\n';
        status = wayscout::cli::kUsageExitStatus;
    } catch (const std::bad_alloc&) {
        std::cerr << "wayscout-cli: out of memory\n";
        status = wayscout::cli::kUsageExitStatus;
    } catch (const std::system_error& error) {
        std::cerr << "wayscout-cli: " << wayscout::cli::oneLine(error.what()) << '\n';
        status = wayscout::cli::kUsageExitStatus;
    }
    // A result that never reached standard output is no success; a failure already told
    // keeps its own one line.
    const std::string failure = wayscout::cli::finishStandardOutput();
    if (!failure.empty() && status == 0) {
        std::cerr << "wayscout-cli: cannot write to standard output: " << failure << '\n';
        status = wayscout::cli::kUsageExitStatus;
    }
    return status;
}

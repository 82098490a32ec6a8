// Runs the built wayscout-cli with arguments and collects its exit status and both
// output streams, so the tests see exactly what a user would.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace wayscout::cli {

struct CliResult {
    int status = -1; // -1 when the runner was killed by a signal or did not end in time
    std::string out;
    std::string err;
};

// Where the runner's standard output goes: a file read back into CliResult::out, a device
// that is always full, or nowhere (the descriptor closed).
enum class CliOutput { Captured, Full, Closed };

enum class FileRights { Inherited, ByPermissionBits };

struct CliSetup {
    CliOutput output = CliOutput::Captured;
    // Variables set for the runner, and variables taken out of its environment.
    std::vector<std::pair<std::string, std::string>> setEnvironment{};
    std::vector<std::string> unsetEnvironment{};
    // Seconds after which a runner still going is killed; 0 waits for ever.
    int timeoutSeconds = 0;
    // The rights the runner reads files with. ByPermissionBits takes away the right to read
    // any file whatever its permission bits say, which root has, so a file whose bits forbid
    // reading is unreadable to the runner whoever runs the tests.
    FileRights rights = FileRights::Inherited;
    // Resource limits the runner starts with (RLIMIT_AS, RLIMIT_FSIZE, ...), soft and hard.
    std::vector<std::pair<int, std::uint64_t>> limits{};
    // The program run in place of the built runner (a copy of it elsewhere, say).
    std::string program{};
};

CliResult runCli(const std::vector<std::string>& args, const CliSetup& setup = {});

} // namespace wayscout::cli

// Runs the built wayscout-cli with arguments and collects its exit status and both
// output streams, so the tests see exactly what a user would.
#pragma once

#include <string>
#include <vector>

namespace wayscout::cli {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// The rights the runner reads files with. ByPermissionBits takes away the right to read any
// file whatever its permission bits say, which root has, so a file whose bits forbid reading
// is unreadable to the runner whoever runs the tests.
enum class FileRights { Inherited, ByPermissionBits };

CliResult runCli(const std::vector<std::string>& args, FileRights rights = FileRights::Inherited);

} // namespace wayscout::cli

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

CliResult runCli(const std::vector<std::string>& args);

} // namespace wayscout::cli

// The runner's own parsing and subcommands, called from Python: the settings a search takes
// read by the runner's option table (its checks and its messages), and a subcommand run as
// wayscout-cli runs it, its JSON handed back as text.
#pragma once

#include <string>
#include <vector>

#include "tools/wayscout-cli/runner/search_options.h"

namespace wayscout::python {

// The options of `run` (the map, the search's cells and settings, --steps) read from args;
// a UsageError names the first bad one.
cli::SearchOptions parseSearchSettings(const std::vector<std::string>& args);

// What `wayscout-cli NAME args...` prints on standard output. Only the subcommands that
// print JSON to it are taken: scen and game.
std::string runSubcommand(const std::string& name, const std::vector<std::string>& args);

// What `wayscout-cli merge` prints for the JSON texts of a batch's shards: the whole run's
// JSON, its figures made again from all the shards' records.
std::string mergeShards(const std::vector<std::string>& shards);

} // namespace wayscout::python

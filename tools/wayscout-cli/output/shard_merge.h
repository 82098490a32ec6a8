// The outputs of the shards of one batch (--shard I/N for every I) of game, scen or bench
// joined into what one run of the whole batch would have written, its figures made again
// from the whole batch's problems by the code the run makes them with (timings as the
// shards measured them). Shards are refused, with the reason, when they come from different
// batches (their batch identities differ, as they do for different subcommands), when one
// is missing or given twice, or, for game, when a run in one stopped before its agents were
// done, since the agents after a stop depend on the whole run.
#pragma once

#include <string>
#include <vector>

#include "tools/wayscout-cli/output/json_output.h"

namespace wayscout::cli {

// The shards' JSON objects, in any order, of the subcommand the first one's fields tell.
// Throws UsageError.
Json mergeShardJson(const std::vector<Json>& shards);

// The shards' CSV texts, in any order, of the subcommand the first one's header tells.
std::string mergeShardCsv(const std::vector<std::string>& shards);

Json mergeGameJson(const std::vector<Json>& shards);
std::string mergeGameCsv(const std::vector<std::string>& shards);
Json mergeScenJson(const std::vector<Json>& shards);
std::string mergeScenCsv(const std::vector<std::string>& shards);
Json mergeBenchJson(const std::vector<Json>& shards);
std::string mergeBenchCsv(const std::vector<std::string>& shards);

} // namespace wayscout::cli

// The options of the subcommands that run a batch of independent problems: --jobs N, the
// workers that share the batch in this process, and --shard I/N, the share of the batch
// this process takes.
#pragma once

#include <string_view>

#include "tools/wayscout-cli/runner/batch.h"

namespace wayscout::cli {

class OptionTable;

// Declares --jobs N and --shard I/N into a subcommand's table, under their own heading;
// problems names what is shared out ("agents").
void declareBatchOptions(OptionTable& table, BatchOptions& options, std::string_view problems);

} // namespace wayscout::cli

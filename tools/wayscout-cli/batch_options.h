// The options of the subcommands that run a batch of independent problems (game's agents,
// bench's and scen's problems): how many workers share the batch in this process (--jobs),
// and which share of the batch this process takes at all (--shard), so that a scheduler
// that already exists, GNU parallel or a Slurm array job, can spread one batch over many
// processes or machines.
#pragma once

#include <string_view>
#include <vector>

namespace wayscout::cli {

class OptionTable;

// Every count-th problem of a batch, starting at problem index (0-based).
struct Shard {
    int index = 0;
    int count = 1;

    bool isWhole() const { return count == 1; }
    // The problems of 0..problemCount-1 the shard selects, in order.
    std::vector<int> problems(int problemCount) const;
};

struct BatchOptions {
    int jobs = 1; // every hardware thread unless --jobs says otherwise
    Shard shard;

    BatchOptions();
};

// Declares --jobs N and --shard I/N into a subcommand's table, under their own heading;
// problems names what is shared out ("agents").
void declareBatchOptions(OptionTable& table, BatchOptions& options, std::string_view problems);

} // namespace wayscout::cli

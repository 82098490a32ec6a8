// A batch of independent problems (game's agents, bench's and scen's problems): how many
// workers share it in this process, and which share of it this process takes at all, so
// that a scheduler that already exists, GNU parallel or a Slurm array job, can spread one
// batch over many processes or machines.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace wayscout::cli {

// Every count-th problem of a batch, starting at problem index (0-based).
struct Shard {
    int index = 0;
    int count = 1;

    bool isWhole() const { return count == 1; }
    // The problems of 0..problemCount-1 the shard selects, in order.
    std::vector<int> problems(int problemCount) const;
};

struct BatchOptions {
    int jobs = 1; // every hardware thread unless told otherwise
    Shard shard;

    BatchOptions();
};

// Hears what a long batch is doing now ("searched 120 of 500"); empty when nobody listens.
using Progress = std::function<void(const std::string& what)>;

} // namespace wayscout::cli

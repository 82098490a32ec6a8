#include "tools/wayscout-cli/runner/batch.h"

#include "platform/worker_pool.h"

namespace wayscout::cli {

std::vector<int> Shard::problems(int problemCount) const {
    std::vector<int> selected;
    for (int problem = index; problem < problemCount; problem += count) {
        selected.push_back(problem);
    }
    return selected;
}

BatchOptions::BatchOptions() : jobs(hardwareWorkerCount()) {}

} // namespace wayscout::cli

#include "tools/wayscout-cli/options/batch_options.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/worker_pool.h"

#include "tools/wayscout-cli/options/option_table.h"
#include "tools/wayscout-cli/runner/usage_error.h"

namespace wayscout::cli {
namespace {

constexpr int kMaxJobs = 1024;
// More workers than this only cost memory, each keeping its own World and searches, so a
// larger --jobs is taken as this many; the results do not depend on the number anyway.
constexpr int kWorkersPerHardwareThread = 4;
constexpr int kMaxShards = 1'000'000;

Shard parseShard(const std::string& text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        throw UsageError("--shard needs I/N, such as 0/4, not '" + text + "'");
    }
    Shard shard;
    const std::string_view view(text);
    shard.count =
        static_cast<int>(wholeNumberInRange("--shard's N", view.substr(slash + 1), 1, kMaxShards));
    shard.index = static_cast<int>(
        wholeNumberInRange("--shard's I", view.substr(0, slash), 0, shard.count - 1));
    return shard;
}

} // namespace

void declareBatchOptions(OptionTable& table, BatchOptions& options, std::string_view problems) {
    const std::string what(problems);
    table.text("Sharing the work:\n");
    table.number("--jobs",
                 "  --jobs N             run the " + what +
                     " on N workers, each with its own World and\n"
                     "                       searches (default: every hardware thread; at "
                     "most 4 per\n"
                     "                       hardware thread, and no more than there are " +
                     what +
                     ");\n"
                     "                       the results and their order do not depend on N\n",
                 1, kMaxJobs, [&options](std::int64_t jobs) {
                     options.jobs = static_cast<int>(std::min<std::int64_t>(
                         jobs, std::int64_t{kWorkersPerHardwareThread} * hardwareWorkerCount()));
                 });
    table.value("--shard",
                "  --shard I/N          take only every N-th of the " + what +
                    ", starting at the I-th (0-based),\n"
                    "                       so N processes with I = 0..N-1 share one batch\n",
                [&options](const std::string& text) { options.shard = parseShard(text); });
}

} // namespace wayscout::cli

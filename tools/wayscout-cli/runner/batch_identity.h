// What makes a batch the batch it is: the subcommand and every option that shapes its results
// (map and region, algorithms, cells, costs, budget, steps), not how it is shared out or
// printed. Each shard of a batch writes it, and so does the whole run, so shards can be told
// apart from those of another batch before they are joined.
#pragma once

#include <string>
#include <string_view>

#include "tools/wayscout-cli/runner/search_options.h"

namespace wayscout::cli {

// 16 hexadecimal digits, a hash of the options' canonical text and of `settings`, the
// subcommand's own settings in a canonical text of its choosing.
std::string batchIdentity(std::string_view subcommand, const SearchOptions& options,
                          std::string_view settings = {});

} // namespace wayscout::cli

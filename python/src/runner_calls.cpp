#include "python/src/runner_calls.h"

#include <sstream>
#include <string_view>

#include "tools/wayscout-cli/commands/subcommands.h"
#include "tools/wayscout-cli/options/option_table.h"
#include "tools/wayscout-cli/options/shared_options.h"
#include "tools/wayscout-cli/output/shard_merge.h"

namespace wayscout::python {
namespace {

std::vector<std::string_view> views(const std::vector<std::string>& args) {
    return {args.begin(), args.end()};
}

} // namespace

cli::SearchOptions parseSearchSettings(const std::vector<std::string>& args) {
    cli::SharedOptions shared(cli::OptionSet{.steps = true});
    cli::OptionTable table;
    cli::parseWithSharedOptions(table, shared, views(args));
    return shared.options;
}

std::string runSubcommand(const std::string& name, const std::vector<std::string>& args) {
    const auto command = name == "scen"   ? cli::scenCommand
                         : name == "game" ? cli::gameCommand
                                          : nullptr;
    if (command == nullptr) {
        throw cli::UsageError("no subcommand '" + name + "' to call");
    }
    std::ostringstream out;
    command(views(args), out);
    return out.str();
}

std::string mergeShards(const std::vector<std::string>& shards) {
    std::ostringstream out;
    try {
        std::vector<cli::Json> parsed;
        for (const std::string& shard : shards) {
            parsed.push_back(cli::Json::parse(shard));
        }
        cli::printJson(out, cli::mergeShardJson(parsed));
    } catch (const cli::Json::exception& error) {
        throw cli::UsageError("the shards' records are not one batch's: " +
                              std::string(error.what()));
    }
    return out.str();
}

} // namespace wayscout::python

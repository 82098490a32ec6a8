// `merge`: the JSON or CSV files the shards of one game batch wrote, joined into what one run
// of the whole batch would have written, on standard output.
#include <string>
#include <vector>

#include "tools/wayscout-cli/commands/subcommands.h"
#include "tools/wayscout-cli/output/shard_merge.h"
#include "tools/wayscout-cli/runner/usage_error.h"
#include "world/regular_file.h"

namespace wayscout::cli {
namespace {

const char* const kMergeHelp =
    "Usage: wayscout-cli merge FILE...\n"
    "Joins the files the shards of one batch wrote ('game', 'scen' or 'bench' with --shard\n"
    "I/N, one for every I, all with --json or all with --csv) into what one run of the whole\n"
    "batch would have written, and prints it: the agents' or problems' records in the whole\n"
    "batch's order, and every count, mean, median and ratio made again\n"
    "from all of them as the run makes it (game's counts, iterations and ticks added up;\n"
    "scen's summary from its problems; bench's rows from the sums its outputs carry).\n"
    "Times are the shards' own. The files may come in any order. Shards of different\n"
    "batches or subcommands (told by the batch identity each writes), a shard missing or\n"
    "given twice, and game runs that stopped before their agents were done are refused with\n"
    "one line and status 2. scen's --gppc CSV does not merge.\n";

// A shard's output is a few megabytes at most; anything far larger is not one.
constexpr std::size_t kShardFileLimit = std::size_t{1} << 30;

std::string readShard(const std::string& file) {
    const FileContents contents = readRegularFile(file, kShardFileLimit);
    if (!contents.read()) {
        throw UsageError("cannot read '" + file + "': " + contents.problem);
    }
    if (contents.longer) {
        throw UsageError("cannot read '" + file + "': larger than any shard's output");
    }
    return {contents.bytes.begin(), contents.bytes.end()};
}

Json parsedShard(const std::string& file, const std::string& text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw UsageError("'" + file + "' is not JSON: " + error.what());
    }
}

} // namespace

int mergeCommand(std::span<const std::string_view> args, std::ostream& out) {
    std::vector<std::string> files;
    for (const std::string_view arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << kMergeHelp;
            return 0;
        }
        if (arg.starts_with("-")) {
            throw UsageError("unknown option '" + std::string(arg) + "' (see merge --help)");
        }
        files.emplace_back(arg);
    }
    if (files.empty()) {
        throw UsageError("merge needs the files of the shards to join (see merge --help)");
    }
    std::vector<std::string> texts;
    for (const std::string& file : files) {
        texts.push_back(readShard(file));
    }
    // A JSON object starts with a brace; the CSV starts with its header.
    if (!texts.front().starts_with("{")) {
        out << mergeShardCsv(texts);
        return 0;
    }
    std::vector<Json> shards;
    for (std::size_t i = 0; i < files.size(); ++i) {
        shards.push_back(parsedShard(files[i], texts[i]));
    }
    try {
        printJson(out, mergeShardJson(shards));
    } catch (const Json::exception& error) {
        // A field missing or of another type: JSON, but not what a shard writes.
        throw UsageError("the files are not the JSON of one batch's shards: " +
                         std::string(error.what()));
    }
    return 0;
}

} // namespace wayscout::cli

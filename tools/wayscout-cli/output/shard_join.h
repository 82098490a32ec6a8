// What the merges of game, scen and bench share: telling the inputs apart by the shard
// each says it is, checking they make one batch, and putting the items of the shards back
// in the order of the whole batch.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/wayscout-cli/output/json_output.h"
#include "tools/wayscout-cli/runner/batch.h"
#include "tools/wayscout-cli/runner/usage_error.h"

namespace wayscout::cli {

// "input 3" for the third file given.
std::string inputName(std::size_t given);

// Refuses an input of another batch than the first's.
void requireSameBatch(const std::string& batch, const std::string& first, std::size_t given);

// The inputs' places in shard order: every index 0..count-1 once, of one count. shards[i] is
// the shard input i says it is.
std::vector<std::size_t> shardOrder(const std::vector<Shard>& shards);

// The JSON of the shards of one batch of `kind` (game, scen, bench), ordered by shard: each
// with the same batch identity and its shard's index and count.
std::vector<const Json*> jsonShardsInOrder(const std::vector<Json>& shards, const char* kind);

// The field of a shard's JSON; a UsageError naming the input and the kind of shard it is not.
const Json& shardField(const Json& shard, std::size_t given, const char* kind, const char* key);

// The whole batch's items from its shards' in shard order (shard I holds items I, I + N,
// I + 2N, ...), each shard's count checked against what the whole leaves it.
template <class Item> std::vector<Item> interleaved(const std::vector<std::vector<Item>>& byShard) {
    std::size_t total = 0;
    for (const std::vector<Item>& items : byShard) {
        total += items.size();
    }
    const int count = static_cast<int>(byShard.size());
    std::vector<Item> whole(total);
    for (int index = 0; index < count; ++index) {
        const std::vector<int> places = Shard{index, count}.problems(static_cast<int>(total));
        const std::vector<Item>& items = byShard[static_cast<std::size_t>(index)];
        if (places.size() != items.size()) {
            throw UsageError("shard " + std::to_string(index) + "/" + std::to_string(count) +
                             " holds " + std::to_string(items.size()) + " problems where " +
                             std::to_string(places.size()) + " fall to it (is a file cut short?)");
        }
        for (std::size_t k = 0; k < places.size(); ++k) {
            whole[static_cast<std::size_t>(places[k])] = items[k];
        }
    }
    return whole;
}

using CsvFields = std::vector<std::string>;

// A line of a CSV file of the runner's, its quoted fields unquoted; a UsageError for a line
// that is not one (an unclosed quote, a quote inside a field).
CsvFields splitCsvLine(std::string_view line, std::size_t given);

// The lines of a CSV text, the header first.
std::vector<std::string> csvLines(const std::string& text);

// The column's place in a header; a UsageError naming the kind of file the input is not.
std::size_t csvColumn(const CsvFields& header, std::string_view name, std::size_t given,
                      const char* kind);

// "I/N" as --shard takes it and the CSV writes it.
Shard shardOfText(const std::string& text, std::size_t given);
std::string shardText(const Shard& shard);

} // namespace wayscout::cli

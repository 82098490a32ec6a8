#include "tools/wayscout-cli/output/shard_join.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace wayscout::cli {
namespace {

std::string shardWords(int index, int count) {
    return "shard " + std::to_string(index) + "/" + std::to_string(count);
}

} // namespace

std::string inputName(std::size_t given) {
    return "input " + std::to_string(given + 1);
}

void requireSameBatch(const std::string& batch, const std::string& first, std::size_t given) {
    if (batch != first) {
        throw UsageError(inputName(given) + " comes from another batch (" + batch + ", not " +
                         first + ")");
    }
}

std::vector<std::size_t> shardOrder(const std::vector<Shard>& shards) {
    if (shards.empty()) {
        throw UsageError("merge needs the files of the shards to join");
    }
    const int count = shards.front().count;
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> order(static_cast<std::size_t>(std::max(count, 1)), kNone);
    for (std::size_t given = 0; given < shards.size(); ++given) {
        const Shard& shard = shards[given];
        if (shard.count != count || shard.index < 0 || shard.index >= count) {
            throw UsageError(inputName(given) + " is " + shardWords(shard.index, shard.count) +
                             ", not one of " + std::to_string(count));
        }
        std::size_t& place = order[static_cast<std::size_t>(shard.index)];
        if (place != kNone) {
            throw UsageError(shardWords(shard.index, count) + " is given twice");
        }
        place = given;
    }
    const auto missing = std::find(order.begin(), order.end(), kNone);
    if (missing != order.end()) {
        throw UsageError(shardWords(static_cast<int>(missing - order.begin()), count) +
                         " is missing");
    }
    return order;
}

const Json& shardField(const Json& shard, std::size_t given, const char* kind, const char* key) {
    if (!shard.is_object() || !shard.contains(key)) {
        throw UsageError(inputName(given) + " is not the JSON of a " + kind + " shard (no '" + key +
                         "')");
    }
    return shard.at(key);
}

std::vector<const Json*> jsonShardsInOrder(const std::vector<Json>& shards, const char* kind) {
    if (shards.empty()) {
        throw UsageError("merge needs the files of the shards to join");
    }
    const std::string batch = shardField(shards[0], 0, kind, "batch").get<std::string>();
    std::vector<Shard> said;
    for (std::size_t given = 0; given < shards.size(); ++given) {
        requireSameBatch(shardField(shards[given], given, kind, "batch").get<std::string>(), batch,
                         given);
        const Json& shard = shardField(shards[given], given, kind, "shard");
        said.push_back({shard.at("index").get<int>(), shard.at("count").get<int>()});
    }
    std::vector<const Json*> ordered;
    for (const std::size_t given : shardOrder(said)) {
        ordered.push_back(&shards[given]);
    }
    return ordered;
}

CsvFields splitCsvLine(std::string_view line, std::size_t given) {
    CsvFields fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        std::string& field = fields.back();
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c == '"' && field.empty()) {
            quoted = true;
        } else if (c == '"') {
            throw UsageError(inputName(given) +
                             " has a quote inside a field: not the runner's CSV");
        } else {
            field += c;
        }
    }
    if (quoted) {
        throw UsageError(inputName(given) + " has an unclosed quote: not the runner's CSV");
    }
    return fields;
}

std::vector<std::string> csvLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

std::size_t csvColumn(const CsvFields& header, std::string_view name, std::size_t given,
                      const char* kind) {
    const auto found = std::find(header.begin(), header.end(), name);
    if (found == header.end()) {
        throw UsageError(inputName(given) + " is not the CSV of a " + kind + " shard (no '" +
                         std::string(name) + "' column)");
    }
    return static_cast<std::size_t>(found - header.begin());
}

Shard shardOfText(const std::string& text, std::size_t given) {
    Shard shard{-1, 0};
    const char* end = text.data() + text.size();
    const auto [slash, indexError] = std::from_chars(text.data(), end, shard.index);
    if (indexError != std::errc() || slash == end || *slash != '/' ||
        std::from_chars(slash + 1, end, shard.count).ptr != end || shard.count < 1) {
        throw UsageError(inputName(given) + " names shard '" + text + "', which is no shard I/N");
    }
    return shard;
}

std::string shardText(const Shard& shard) {
    return std::to_string(shard.index) + "/" + std::to_string(shard.count);
}

} // namespace wayscout::cli

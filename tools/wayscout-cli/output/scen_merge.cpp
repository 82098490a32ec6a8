// scen's shards joined: the problems back in the order of the whole scenario, the summary
// summed up again from them by the run's own code, and the CSV's rows in the same order.
#include <string>
#include <vector>

#include "tools/wayscout-cli/output/scen_json.h"
#include "tools/wayscout-cli/output/shard_join.h"
#include "tools/wayscout-cli/output/shard_merge.h"

namespace wayscout::cli {
namespace {

constexpr const char* kScen = "scen";

std::optional<double> optionalNumber(const Json& number) {
    return number.is_null() ? std::nullopt : std::optional(number.get<double>());
}

// Every algorithm's outcomes over the whole batch, summarized as the run summarizes them.
std::vector<AlgorithmRun> summarizedRuns(const Json& summary, const Json& problems) {
    std::vector<ScenarioProblem> asRun;
    std::vector<ProblemVerdict> verdicts;
    for (const Json& problem : problems) {
        ScenarioProblem& p = asRun.emplace_back();
        p.bucket = problem.at("bucket").get<int>();
        ProblemVerdict& verdict = verdicts.emplace_back();
        verdict.reference = optionalNumber(problem.at("reference"));
        verdict.ownReference = optionalNumber(problem.at("ownRulesReference"));
    }
    std::vector<AlgorithmRun> runs;
    for (std::size_t place = 0; place < summary.size(); ++place) {
        AlgorithmRun& run = runs.emplace_back();
        run.id = summary.at(place).at("id").get<AlgorithmId>();
        for (const Json& problem : problems) {
            const Json& outcome = problem.at("algorithms").at(place);
            if (outcome.at("id").get<AlgorithmId>() != run.id) {
                throw UsageError("the shards ran other algorithms at line " +
                                 std::to_string(problem.at("line").get<int>()));
            }
            run.outcomes.push_back(outcomeFromJson(outcome));
        }
        summarizeRun(run, asRun, verdicts);
    }
    return runs;
}

// A problem's rows: one per algorithm, in the run's order.
using ProblemRows = std::vector<CsvFields>;

struct ScenCsvShard {
    Shard shard;
    std::vector<ProblemRows> problems;
};

struct ScenCsvColumns {
    std::size_t line;
    std::size_t algorithm;
    std::size_t batch;
    std::size_t shard;
};

// One input's rows grouped by problem (a problem's rows follow each other and share its
// line), each checked to be of the batch.
ScenCsvShard readScenCsv(const std::vector<std::string>& lines, const ScenCsvColumns& columns,
                         std::string& batch, std::size_t given) {
    if (lines.size() < 2) {
        throw UsageError(inputName(given) +
                         " has no rows, so which shard it is cannot be told (merge the JSON)");
    }
    ScenCsvShard read;
    const std::size_t needed =
        std::max({columns.line, columns.algorithm, columns.batch, columns.shard}) + 1;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        CsvFields fields = splitCsvLine(lines[i], given);
        if (fields.size() < needed) {
            throw UsageError(inputName(given) + " has a row with too few fields");
        }
        if (batch.empty()) {
            batch = fields[columns.batch];
        }
        requireSameBatch(fields[columns.batch], batch, given);
        const Shard shard = shardOfText(fields[columns.shard], given);
        if (i == 1) {
            read.shard = shard;
        } else if (shard.index != read.shard.index || shard.count != read.shard.count) {
            throw UsageError(inputName(given) + " holds rows of more than one shard");
        }
        if (read.problems.empty() ||
            read.problems.back().front()[columns.line] != fields[columns.line]) {
            read.problems.emplace_back();
        }
        read.problems.back().push_back(std::move(fields));
    }
    return read;
}

// The algorithm keys of a problem's rows.
std::vector<std::string> algorithmsOf(const ProblemRows& rows, std::size_t column) {
    std::vector<std::string> ids;
    for (const CsvFields& row : rows) {
        ids.push_back(row[column]);
    }
    return ids;
}

std::string joinedLine(const CsvFields& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        line += fields[i];
    }
    return line;
}

} // namespace

Json mergeScenJson(const std::vector<Json>& shards) {
    const std::vector<const Json*> ordered = jsonShardsInOrder(shards, kScen);
    std::vector<std::vector<Json>> byShard;
    for (std::size_t index = 0; index < ordered.size(); ++index) {
        const Json& shard = *ordered[index];
        const Json& problems = shardField(shard, index, kScen, "problems");
        byShard.emplace_back(problems.begin(), problems.end());
    }
    Json merged = *ordered[0];
    merged.erase("shard");
    merged["problems"] = interleaved(byShard);
    merged["summary"] = scenSummaryJson(
        summarizedRuns(shardField(merged, 0, kScen, "summary"), merged["problems"]));
    return merged;
}

std::string mergeScenCsv(const std::vector<std::string>& shards) {
    std::string headerLine;
    std::optional<ScenCsvColumns> columns;
    std::string batch;
    std::vector<ScenCsvShard> read;
    for (std::size_t given = 0; given < shards.size(); ++given) {
        const std::vector<std::string> lines = csvLines(shards[given]);
        if (!columns) {
            headerLine = lines.empty() ? std::string() : lines.front();
            const CsvFields header = splitCsvLine(headerLine, given);
            columns = ScenCsvColumns{csvColumn(header, "line", given, kScen),
                                     csvColumn(header, "algorithm_id", given, kScen),
                                     csvColumn(header, "batch", given, kScen),
                                     csvColumn(header, "shard", given, kScen)};
        } else if (lines.empty() || lines.front() != headerLine) {
            throw UsageError(inputName(given) + " has other columns than input 1");
        }
        read.push_back(readScenCsv(lines, *columns, batch, given));
    }
    std::vector<Shard> said;
    for (const ScenCsvShard& shard : read) {
        said.push_back(shard.shard);
    }
    std::vector<std::vector<ProblemRows>> byShard;
    for (const std::size_t given : shardOrder(said)) {
        byShard.push_back(std::move(read[given].problems));
    }
    const std::vector<ProblemRows> problems = interleaved(byShard);
    const std::vector<std::string> algorithms = algorithmsOf(problems.front(), columns->algorithm);
    std::string merged = headerLine + "\n";
    for (const ProblemRows& rows : problems) {
        if (algorithmsOf(rows, columns->algorithm) != algorithms) {
            throw UsageError("the shards ran other algorithms at line " +
                             rows.front()[columns->line]);
        }
        for (CsvFields row : rows) {
            row[columns->shard] = shardText(Shard{});
            merged += joinedLine(row) + "\n";
        }
    }
    return merged;
}

} // namespace wayscout::cli

// bench's shards joined: each solver's sums added up over the shards' problems, then its
// figures, ratios and goals settled by the comparison's own code, as the whole run does. The
// JSON and the CSV carry the same sums; each is read into the same shard records.
#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "compare/comparison_table.h"
#include "tools/wayscout-cli/output/bench_json.h"
#include "tools/wayscout-cli/output/shard_join.h"
#include "tools/wayscout-cli/output/shard_merge.h"

namespace wayscout::cli {
namespace {

constexpr const char* kBench = "bench";

// One shard's share of the batch as its output tells it.
struct BenchShard {
    int problems = 0;
    int reachable = 0;
    std::vector<compare::SolverRow> rows;
};

// Each repeat's or each kind's count of one shard added to another's.
template <class Number, class Sums>
void addEach(Sums& into, const Sums& more, const std::string& what) {
    if (into.size() != more.size()) {
        throw UsageError("the shards differ in their " + what);
    }
    for (std::size_t i = 0; i < into.size(); ++i) {
        into[i] += static_cast<Number>(more[i]);
    }
}

void addSums(compare::SolverRow& into, const compare::SolverRow& more) {
    if (more.key != into.key || more.name != into.name) {
        throw UsageError("the shards ran other solvers (" + more.name + ", not " + into.name + ")");
    }
    into.found += more.found;
    into.noPath += more.noPath;
    addEach<int>(into.agreement, more.agreement, "answers");
    into.expansions =
        into.expansions >= 0 && more.expansions >= 0 ? into.expansions + more.expansions : -1;
    into.validPaths += more.validPaths;
    into.straightMoves += more.straightMoves;
    into.diagonalMoves += more.diagonalMoves;
    addEach<std::int64_t>(into.repeatNanos, more.repeatNanos, "repeats");
    addEach<std::int64_t>(into.repeatSetupNanos, more.repeatSetupNanos, "repeats");
}

// The whole batch's rows from its shards' (in shard order), settled and rated against the
// row the first shard names its reference, as the run settles and rates them.
void joinRows(compare::ComparisonReport& report, std::vector<BenchShard> shards,
              const std::string& referenceName) {
    report.problemCount = shards.front().problems;
    report.reachableCount = shards.front().reachable;
    report.rows = std::move(shards.front().rows);
    for (std::size_t index = 1; index < shards.size(); ++index) {
        const BenchShard& shard = shards[index];
        // A shard past the last problem holds none: its rows have nothing to add.
        if (shard.problems == 0) {
            continue;
        }
        if (shard.rows.size() != report.rows.size()) {
            throw UsageError("shard " + std::to_string(index) + " ran other solvers");
        }
        report.problemCount += shard.problems;
        report.reachableCount += shard.reachable;
        for (std::size_t place = 0; place < shard.rows.size(); ++place) {
            addSums(report.rows[place], shard.rows[place]);
        }
    }
    std::string referenceKey;
    for (compare::SolverRow& row : report.rows) {
        compare::settleRow(row, report.rules.diagonalCost);
        if (!referenceName.empty() && row.name == referenceName) {
            referenceKey = row.key;
        }
    }
    compare::addRatiosAndGoals(report);
    compare::rateAgainst(report, referenceKey);
}

BenchShard benchShardOfJson(const Json& shard, std::size_t index) {
    BenchShard read{shard.at("problems").get<int>(), shard.at("reachable").get<int>(), {}};
    for (const Json& solver : shardField(shard, index, kBench, "solvers")) {
        read.rows.push_back(solverRowFromJson(solver));
    }
    return read;
}

// A number of the runner's CSV, whole or not.
template <class Number> Number csvNumber(const std::string& text, std::size_t given) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) {
        throw UsageError(inputName(given) + " has '" + text + "' where a number belongs");
    }
    return number;
}

std::vector<std::int64_t> csvNumbers(const std::string& text, std::size_t given) {
    std::vector<std::int64_t> numbers;
    std::istringstream in(text);
    std::string number;
    while (std::getline(in, number, ';')) {
        numbers.push_back(csvNumber<std::int64_t>(number, given));
    }
    return numbers;
}

// One input's lines by column name.
class BenchCsv {
public:
    BenchCsv(const std::string& text, std::size_t given) : given_(given) {
        const std::vector<std::string> lines = csvLines(text);
        if (lines.size() < 2) {
            throw UsageError(inputName(given) + " is not the CSV of a bench shard (no rows)");
        }
        header_ = lines.front();
        columns_ = splitCsvLine(header_, given);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            rows_.push_back(splitCsvLine(lines[i], given));
            if (rows_.back().size() != columns_.size()) {
                throw UsageError(inputName(given) + " has a row of other fields than its header");
            }
        }
    }

    const std::string& header() const { return header_; }
    std::size_t size() const { return rows_.size(); }
    const std::string& at(std::size_t row, std::string_view column) const {
        return rows_[row][csvColumn(columns_, column, given_, kBench)];
    }
    template <class Number> Number number(std::size_t row, std::string_view column) const {
        return csvNumber<Number>(at(row, column), given_);
    }

    compare::SolverRow solverRow(std::size_t row) const {
        compare::SolverRow solver;
        solver.name = at(row, "solver");
        solver.key = at(row, "key");
        solver.kind = solverKindNamed(at(row, "kind"));
        solver.algorithmId = number<int>(row, "algorithm_id");
        solver.found = number<int>(row, "found");
        solver.noPath = number<int>(row, "no_path");
        solver.expansions =
            at(row, "expansions").empty() ? -1 : number<std::int64_t>(row, "expansions");
        solver.judgedDiagonalCost = number<double>(row, "judged_diagonal_cost");
        std::size_t kind = 0;
        for (const char* column : {"exact", "no_path_both", "longer", "missed", "invalid"}) {
            solver.agreement[kind++] = number<int>(row, column);
        }
        solver.validPaths = number<int>(row, "valid_paths");
        solver.straightMoves = number<std::int64_t>(row, "straight_moves");
        solver.diagonalMoves = number<std::int64_t>(row, "diagonal_moves");
        solver.repeatNanos = csvNumbers(at(row, "repeat_ns"), given_);
        solver.repeatSetupNanos = csvNumbers(at(row, "setup_repeat_ns"), given_);
        return solver;
    }

    // The value every row has in the column; a UsageError when rows differ.
    const std::string& same(std::string_view column) const {
        for (std::size_t row = 1; row < size(); ++row) {
            if (at(row, column) != at(0, column)) {
                throw UsageError(inputName(given_) + " has rows of more than one " +
                                 std::string(column));
            }
        }
        return at(0, column);
    }

    BenchShard shard() const {
        BenchShard read{number<int>(0, "problems"), number<int>(0, "reachable"), {}};
        for (std::size_t row = 0; row < size(); ++row) {
            read.rows.push_back(solverRow(row));
        }
        return read;
    }

private:
    std::size_t given_;
    std::string header_;
    CsvFields columns_;
    std::vector<CsvFields> rows_;
};

} // namespace

Json mergeBenchJson(const std::vector<Json>& shards) {
    const std::vector<const Json*> ordered = jsonShardsInOrder(shards, kBench);
    const Json& first = *ordered[0];
    std::vector<BenchShard> read;
    for (std::size_t index = 0; index < ordered.size(); ++index) {
        read.push_back(benchShardOfJson(*ordered[index], index));
    }
    compare::ComparisonReport report;
    report.rules.directionCount = first.at("directions").get<int>();
    report.rules.diagonalCost = first.at("diagonalCost").get<double>();
    const Json& reference = first.at("reference");
    joinRows(report, std::move(read), reference.is_null() ? "" : reference.get<std::string>());
    // The goals are there when the batch asked for them, as its identity tells.
    if (first.at("goals").empty()) {
        report.goals.clear();
    }
    Json merged = first;
    merged.erase("shard");
    merged["problems"] = report.problemCount;
    merged["reachable"] = report.reachableCount;
    merged["reference"] = report.referenceName.empty() ? Json(nullptr) : Json(report.referenceName);
    Json solvers = Json::array();
    for (const compare::SolverRow& row : report.rows) {
        solvers.push_back(solverJson(row, report));
    }
    merged["solvers"] = std::move(solvers);
    merged["goals"] = goalsJson(report);
    return merged;
}

std::string mergeBenchCsv(const std::vector<std::string>& shards) {
    std::vector<BenchCsv> inputs;
    std::vector<Shard> said;
    for (std::size_t given = 0; given < shards.size(); ++given) {
        const BenchCsv& input = inputs.emplace_back(shards[given], given);
        if (input.header() != inputs.front().header()) {
            throw UsageError(inputName(given) + " has other columns than input 1");
        }
        requireSameBatch(input.same("batch"), inputs.front().same("batch"), given);
        said.push_back(shardOfText(input.same("shard"), given));
    }
    std::vector<BenchShard> read;
    const std::vector<std::size_t> order = shardOrder(said);
    for (const std::size_t given : order) {
        read.push_back(inputs[given].shard());
    }
    const BenchCsv& first = inputs[order.front()];
    compare::ComparisonReport report;
    report.rules.directionCount = first.number<int>(0, "directions");
    report.rules.diagonalCost = first.number<double>(0, "diagonal_cost");
    report.repeats = first.number<int>(0, "repeats");
    report.jobs = first.number<int>(0, "jobs");
    joinRows(report, std::move(read), first.same("reference"));
    std::ostringstream merged;
    compare::printComparisonCsv(merged, report, first.same("map"), {first.same("batch"), "0/1"});
    return merged.str();
}

} // namespace wayscout::cli

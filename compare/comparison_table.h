// The comparison's report for people (an aligned table with the goals under it) and for
// scripts (CSV, one line per solver). JSON is written by the runner's bench subcommand
// with the runner's own JSON writer.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "compare/comparison.h"

namespace wayscout::compare {

// "exact", or the disagreements with the reference, as "3 longer, 1 missed".
std::string agreementText(const SolverRow& row);

// "4 directions, every move costs 1, Manhattan" and the like.
std::string settingText(const ComparisonReport& report);

double microsecondsPerSearch(std::int64_t totalNanos, int problemCount);
// The time of one expansion, for a solver that counts them; nothing for one that does not.
std::optional<double> nanosecondsPerExpansion(const SolverRow& row);
// "workbench", "peer" or "yardstick".
const char* solverKindName(SolverKind kind);

void printComparisonTable(std::ostream& out, const ComparisonReport& report,
                          std::string_view mapName);
// The batch a CSV's rows are of, as the runner names it: the identity of its options and the
// shard ("I/N", "0/1" for a whole run).
struct CsvBatch {
    std::string identity;
    std::string shard = "0/1";
};

// A line per solver: its figures, then the sums they are settled from (each repeat's time
// as the numbers joined by ';'), so the lines of a batch's shards add up to the whole's.
void printComparisonCsv(std::ostream& out, const ComparisonReport& report, std::string_view mapName,
                        const CsvBatch& batch = {});

} // namespace wayscout::compare

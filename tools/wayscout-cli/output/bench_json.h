// bench's JSON, written for a run and read back for a merge: a solver's row carries the sums
// its figures are settled from, so the rows of a batch's shards add up to the whole run's.
#pragma once

#include <string>

#include "compare/comparison.h"
#include "tools/wayscout-cli/output/json_output.h"
#include "tools/wayscout-cli/runner/batch.h"

namespace wayscout::cli {

// The whole output: the setting, the machine, a row per solver, the goals, the batch
// identity and, for a shard, which one it is.
Json benchJson(const compare::ComparisonReport& report, const std::string& mapName,
               const std::string& batch, const Shard& shard);

Json solverJson(const compare::SolverRow& row, const compare::ComparisonReport& report);
Json goalsJson(const compare::ComparisonReport& report);

// The kind compare::solverKindName names; a UsageError for another word.
compare::SolverKind solverKindNamed(const std::string& name);

// The row's names, answers and sums as solverJson wrote them; its figures still to be
// settled (compare::settleRow).
compare::SolverRow solverRowFromJson(const Json& solver);

} // namespace wayscout::cli

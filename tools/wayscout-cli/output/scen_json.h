// scen's JSON, the parts a merge reads back: each problem's outcome per algorithm, written
// for a run and read back with what its figures are made of, and the summary, written from
// the runs however they were gathered.
#pragma once

#include <vector>

#include "tools/wayscout-cli/output/json_output.h"
#include "tools/wayscout-cli/runner/scen_evaluation.h"

namespace wayscout::cli {

Json outcomeJson(AlgorithmId id, const SearchOutcome& outcome);

// What the summary is made of: the length, the verdicts under both rules and the time (the
// state and cell count are left as they are: no figure reads them).
SearchOutcome outcomeFromJson(const Json& outcome);

// Per algorithm its figures over every problem and per bucket.
Json scenSummaryJson(const std::vector<AlgorithmRun>& runs);

} // namespace wayscout::cli

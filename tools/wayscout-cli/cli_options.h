// The options the runner's subcommands share, parsed strictly: every option is known to
// the subcommand, every number is whole and in range, and the first problem ends the
// parse with a UsageError that names it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/start_up.h"
#include "host/search_host.h"
#include "world/world.h"

namespace wayscout::cli {

// Bad arguments or an unreadable map: one line on stderr and exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr int kUsageExitStatus = 2;

struct SearchOptions {
    std::string mapFile = kStartUpMap;
    std::string generator; // a Technical Maps item; empty when a map file is used
    AlgorithmId algorithm = kStartUpAlgorithmId;
    bool allAlgorithms = false;
    CellIndex start = kStartUpStart;
    CellIndex goal = kStartUpGoal;
    std::uint8_t directionCount = 8;
    std::uint16_t distanceMethod = 0;
    bool costByTerrain = false;
    float uniformCost = 1.0f;
    float terrainCost = 1.0f;
    bool terrainCostAuto = false; // the map's mean terrain value, as the Auto item
    float diagonalCost = 1.0f;
    bool presearch = true;
    std::int32_t iterationsPerStep = kEntireMapBudget;
    std::optional<std::int64_t> steps;
    std::string scenarioFile; // the problems, for a subcommand that runs a scenario
    bool json = false;
    bool csv = false;
    bool help = false;
};

// Which of the shared options a subcommand takes beyond the common ones.
struct OptionSet {
    bool steps = false;
    bool allAlgorithms = false;
    bool csv = false;
    // --scen FILE (required); the problems then come from the file, so --start and
    // --goal are refused.
    bool scenario = false;
};

SearchOptions parseSearchOptions(std::span<const std::string_view> args, OptionSet accepted);

// The lines of --help that describe the shared options.
std::string sharedOptionsHelp(OptionSet accepted);

std::string_view distanceMethodName(std::uint16_t method);

} // namespace wayscout::cli
